#include "common/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

LineReader::LineReader(const char* path) {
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
    }
}

LineReader::~LineReader() {
    if (fd_ >= 0) close(fd_);
}

bool LineReader::Fill() {
    if (fd_ < 0 || atEnd_ || failed_) return false;
    if (consumed_ >= kFileCap) {
        atEnd_ = true;
        return false;
    }
    const size_t wanted = std::min(buffer_.size(), kFileCap - consumed_);
    ssize_t n;
    do {
        n = read(fd_, buffer_.data(), wanted);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        (n == 0 ? atEnd_ : failed_) = true;
        return false;
    }
    begin_ = 0;
    end_ = static_cast<size_t>(n);
    consumed_ += end_;
    return true;
}

std::string LineReader::Next() {
    // One byte past the cap is kept for a moment: it may be the CR of the
    // line end, which is no part of the line.
    std::string line;
    while (begin_ < end_ || Fill()) {
        const char* start = buffer_.data() + begin_;
        const size_t available = end_ - begin_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const size_t length = lf ? static_cast<size_t>(lf - start) : available;
        line.append(start, std::min(length, kLineCap + 1 - line.size()));
        begin_ += length;
        if (lf) {
            ++begin_;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
    }
    // Without an LF (the end of the file) a CR at the end is text.
    if (line.size() > kLineCap) line.resize(kLineCap);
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
