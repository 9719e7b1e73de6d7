#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "common/text_encoding.h"

class Utf8Decoder;

// Reads a regular file line by line, as UTF-8 texts whatever the encoding the
// file was written in (see TextEncoding; the file is looked at
// once, when it is opened). A line ends at LF; a CR right before the LF
// belongs to the line end, and the last line needs no line end. Past the end
// of what is read every line reads empty.
//
// Whatever the file holds, the cost stays small: anything but a regular file
// (a FIFO, a device, a socket, a folder) is not opened at all, so nothing can
// block or stream forever; a line keeps only its first kLineCap bytes, the
// rest is skipped unstored; once the lines the reader was made for are kept
// at that size, every further line reads empty; and no more than kReadCap bytes of the file are
// read, as if it ended there.
class LineReader {
  public:
    // As much as the widest window (32767 pixels) can show of a text in the
    // face's font: its narrowest characters are 8 pixels wide and take up to
    // three bytes of UTF-8 (half-width katakana), its 16 pixels wide ones up
    // to four.
    static constexpr size_t kLineCap = 12 * 1024;
    // Bounds the time a read takes: what a file holds past this, in lines
    // kept or skipped, is never looked at.
    static constexpr size_t kReadCap = 16 * 1024 * 1024;

    // `keptLines`: how many lines the file's reader asks for; each is kept
    // whole up to kLineCap, and no more is kept than they could hold.
    LineReader(const char* path, size_t keptLines);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False for a missing, unreadable or not regular file.
    bool IsOpen() const { return fd_ >= 0; }
    std::string Next();
    // True once a read has failed part way (a device error): nothing read
    // from this file is to be used.
    bool Failed() const { return failed_; }
    // True when the file was empty when it was opened, or its size or
    // modification time has changed since: someone may be rewriting it.
    bool Unsettled() const;

  private:
    // Looks at the whole file (up to kReadCap) to decide its encoding, and
    // leaves the reading to start after a byte-order mark.
    void DecideEncoding();
    // Reads up to `buffer_`'s size from `offset`; the count, 0 at the end,
    // or -1 on a failed read (then failed_ is set).
    ssize_t ReadAt(size_t offset);
    // Makes `pending_` hold the next text of the file; false at its end.
    bool Fill();

    int fd_ = -1;
    struct stat opened_ {};
    TextEncoding encoding_ = TextEncoding::kCp932;
    std::unique_ptr<Utf8Decoder> decoder_;
    std::array<char, 16 * 1024> buffer_;
    std::string converted_;
    std::string_view pending_;
    size_t offset_ = 0;
    size_t keptCap_;
    size_t kept_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};
