#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <string>

// Reads a regular file line by line as raw bytes. A line ends at LF; a CR right
// before the LF belongs to the line end, and the last line needs no line end.
// Past the end of what is read every line reads empty.
//
// Whatever the file holds, the cost stays small: anything but a regular file
// (a FIFO, a device, a socket, a folder) is not opened at all, so nothing can
// block or stream forever; a line keeps only its first kLineCap bytes, the
// rest is skipped unstored; and reading stops after kFileCap bytes, as if the
// file ended there.
class LineReader {
  public:
    // As much as the widest window (32767 pixels) can show of a text in the
    // face's font, whose narrowest characters are 8 pixels wide.
    static constexpr size_t kLineCap = 4 * 1024;
    // Every file whose lines fit kLineCap is read whole up to line 42.
    static constexpr size_t kFileCap = 256 * 1024;

    explicit LineReader(const char* path);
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
    bool Fill();

    int fd_ = -1;
    struct stat opened_ {};
    std::array<char, 16 * 1024> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    size_t consumed_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};
