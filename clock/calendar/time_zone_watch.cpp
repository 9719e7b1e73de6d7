#include "clock/calendar/time_zone_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/file_path.h"

namespace {

// Whatever makes a name in a folder lead elsewhere or hold other bytes,
// and the folder itself moved or gone.
constexpr uint32_t kFolderChanges = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM |
                                    IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF |
                                    IN_DELETE_SELF;

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// Puts the parts of `path` on `parts`, the first on top.
void PushParts(std::string_view path, std::vector<std::string>& parts) {
    std::vector<std::string> inOrder;
    for (size_t start = 0; start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (end > start) inOrder.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    parts.insert(parts.end(), inOrder.rbegin(), inOrder.rend());
}

// The folders to watch for a change of what `path` leads to: the folder of
// each link met on the way, in its folder part as at its end (a zone link may
// lead through another, "US/Eastern" to "../America/New_York", or through a
// linked folder, "posix/America"), and the folder of the file at the end.
// Resolved part by part, as the kernel resolves a path.
std::vector<std::string> FoldersOnTheWay(const std::string& path) {
    std::vector<std::string> folders;
    std::vector<std::string> parts;
    PushParts(path, parts);
    // The part resolved so far, free of links; "" is the root.
    std::string resolved;
    if (!path.starts_with('/')) {
        std::array<char, PATH_MAX> working{};
        if (!getcwd(working.data(), working.size())) return folders;
        resolved = working.data();
        if (resolved == "/") resolved.clear();
    }
    int links = 0;
    while (!parts.empty()) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            // Free of links, the part resolved so far goes back by its name.
            const size_t slash = resolved.rfind('/');
            resolved.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        const std::string next = resolved + "/" + part;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = readlink(next.c_str(), target.data(), target.size());
        // Not a link, or not there (yet): taken as named.
        if (length < 0 || static_cast<size_t>(length) == target.size()) {
            resolved = next;
            continue;
        }
        if (++links > kMostLinks) break;
        folders.push_back(resolved.empty() ? "/" : resolved);
        const std::string_view link(target.data(), static_cast<size_t>(length));
        if (link.starts_with('/')) resolved.clear();
        PushParts(link, parts);
    }
    folders.push_back(FolderOf(resolved.empty() ? "/" : resolved));
    return folders;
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
    const int own = inotify_add_watch(fd_, FolderOf(localtimePath_).c_str(), kFolderChanges);
    if (own < 0) {
        close(fd_);
        fd_ = -1;
        return;
    }
    std::vector<int> watches{own};
    for (const std::string& folder : FoldersOnTheWay(localtimePath_)) {
        // One folder is one watch, however often it is added.
        const int watch = inotify_add_watch(fd_, folder.c_str(), kFolderChanges);
        if (watch >= 0) watches.push_back(watch);
    }
    // Folders the way no longer passes through would only wake the clock.
    for (int old : watches_) {
        if (std::find(watches.begin(), watches.end(), old) == watches.end()) {
            inotify_rm_watch(fd_, old);
        }
    }
    watches_ = std::move(watches);
}

bool TimeZoneWatch::MayHaveChanged() {
    const char* tz = std::getenv("TZ");
    if (first_ || fd_ < 0 || (tz && *tz)) {
        first_ = false;
        return true;
    }
    // What changed does not matter, only that something did; a read that
    // finds nothing costs one system call. A watch taken away (as the way
    // leaves a folder) says so with an event of its own, which is no change.
    alignas(inotify_event) std::array<char, 4096> events;
    bool changed = false;
    ssize_t length;
    while ((length = read(fd_, events.data(), events.size())) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (!(event->mask & IN_IGNORED)) changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // The way may lead through other folders now.
    if (changed) Watch();
    return changed;
}
