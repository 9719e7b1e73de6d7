#include "clock/calendar/time_zone_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>

namespace {

// Whatever makes a name in a folder lead elsewhere or hold other bytes.
constexpr uint32_t kFolderChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB;

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TimeZoneWatch::TimeZoneWatch(std::string localtimePath)
    : localtimePath_(std::move(localtimePath)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    Watch();
}

TimeZoneWatch::~TimeZoneWatch() {
    if (fd_ >= 0) close(fd_);
}

void TimeZoneWatch::Watch() {
    if (fd_ < 0) return;
    // A folder watch follows a link replaced by another, or a zone file
    // renamed over the old one, which a watch of the file itself would lose.
    if (inotify_add_watch(fd_, Folder(localtimePath_).c_str(), kFolderChanges) < 0) {
        close(fd_);
        fd_ = -1;
        return;
    }
    std::array<char, PATH_MAX> target{};
    if (realpath(localtimePath_.c_str(), target.data())) {
        inotify_add_watch(fd_, Folder(target.data()).c_str(), kFolderChanges);
    }
}

bool TimeZoneWatch::MayHaveChanged() {
    const char* tz = std::getenv("TZ");
    if (first_ || fd_ < 0 || (tz && *tz)) {
        first_ = false;
        return true;
    }
    // The events themselves do not matter, only that there were some. A
    // read that finds none costs one system call.
    alignas(inotify_event) std::array<char, 4096> events;
    bool changed = false;
    while (read(fd_, events.data(), events.size()) > 0) changed = true;
    // The link may lead to another folder now.
    if (changed) Watch();
    return changed;
}
