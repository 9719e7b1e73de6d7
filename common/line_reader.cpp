#include "common/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/utf8_decoder.h"

LineReader::LineReader(const char* path, size_t keptLines) : keptCap_(keptLines * kLineCap) {
    // Opening a device can do things by itself (a tape rewinds), so only a
    // regular file is opened; fstat then makes sure the file opened is the
    // one that was looked at. Not blocking: a FIFO swapped in between must
    // not hold the open.
    struct stat named {};
    if (stat(path, &named) != 0 || !S_ISREG(named.st_mode)) return;
    fd_ = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return;
    if (fstat(fd_, &opened_) != 0 || !S_ISREG(opened_.st_mode)) {
        close(fd_);
        fd_ = -1;
        return;
    }
    DecideEncoding();
}

LineReader::~LineReader() {
    if (fd_ >= 0) close(fd_);
}

ssize_t LineReader::ReadAt(size_t offset) {
    if (offset >= kReadCap) return 0;
    const size_t wanted = std::min(buffer_.size(), kReadCap - offset);
    ssize_t n;
    do {
        n = pread(fd_, buffer_.data(), wanted, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    if (n < 0) failed_ = true;
    return n;
}

void LineReader::DecideEncoding() {
    const ssize_t first = ReadAt(0);
    const std::string_view head(buffer_.data(), first > 0 ? static_cast<size_t>(first) : 0);
    if (const auto mark = FindByteOrderMark(head)) {
        encoding_ = mark->encoding;
        offset_ = mark->length;
    } else if (!head.empty()) {
        // A code page 932 text almost always breaks the rules of UTF-8 within
        // its first few characters, so the look ends early for those.
        Utf8Check check;
        size_t offset = 0;
        for (ssize_t n = first; n > 0 && !check.Failed(); n = ReadAt(offset)) {
            check.Feed({buffer_.data(), static_cast<size_t>(n)});
            offset += static_cast<size_t>(n);
        }
        if (check.IsUtf8WithNonAscii()) encoding_ = TextEncoding::kUtf8;
    }
    decoder_ = std::make_unique<Utf8Decoder>(encoding_);
}

bool LineReader::Fill() {
    while (fd_ >= 0 && !atEnd_ && !failed_) {
        const ssize_t n = ReadAt(offset_);
        if (n < 0) return false;
        const std::string_view bytes(buffer_.data(), static_cast<size_t>(n));
        offset_ += bytes.size();
        atEnd_ = bytes.empty();
        converted_.clear();
        if (atEnd_) {
            decoder_->Finish(converted_);
        } else {
            decoder_->Convert(bytes, converted_);
        }
        pending_ = converted_;
        if (!pending_.empty()) return true;
    }
    return false;
}

std::string LineReader::Next() {
    std::string line;
    if (kept_ >= keptCap_) return line;
    // One byte past the cap is kept for a moment: it may be the CR of the
    // line end, which is no part of the line.
    while (!pending_.empty() || Fill()) {
        const size_t lf = pending_.find('\n');
        line.append(pending_.substr(0, std::min(lf, kLineCap + 1 - line.size())));
        if (lf == std::string_view::npos) {
            pending_ = {};
            continue;
        }
        pending_.remove_prefix(lf + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        break;
    }
    // Without an LF (the end of the file) a CR at the end is text. A long
    // line is cut where a character ends.
    line.resize(Utf8PrefixLength(line, kLineCap));
    kept_ += line.size();
    return line;
}

bool LineReader::Unsettled() const {
    if (fd_ < 0) return false;
    struct stat now {};
    if (fstat(fd_, &now) != 0) return true;
    return opened_.st_size == 0 || now.st_size != opened_.st_size ||
           now.st_mtim.tv_sec != opened_.st_mtim.tv_sec ||
           now.st_mtim.tv_nsec != opened_.st_mtim.tv_nsec;
}
