#include "common/path_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <string_view>

namespace {

// Whatever makes a name in a folder lead elsewhere or hold other bytes, and
// the folder itself moved or gone. Reading makes no event.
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

struct Step {
    std::string folder;
    std::string name;
};

// Each part of the way to `path` with the folder it lies in, resolved part
// by part as the kernel resolves a path: the parts of a link met on the way
// are taken in turn (a zone link may lead through another, "US/Eastern" to
// "../America/New_York", or through a linked folder, "posix/America"). The
// way ends at a part that is missing or cannot be read: its folder tells when
// that changes. A relative path starts at the working folder, whatever the
// way to it: nothing, when that is not found.
std::optional<std::vector<Step>> StepsOnTheWay(const std::string& path) {
    std::vector<Step> steps;
    std::vector<std::string> parts;
    PushParts(path, parts);
    // The part resolved so far, free of links; "" is the root.
    std::string resolved;
    if (!path.starts_with('/')) {
        std::array<char, PATH_MAX> working{};
        if (!getcwd(working.data(), working.size())) return std::nullopt;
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
        steps.push_back({resolved.empty() ? "/" : resolved, part});
        const std::string next = resolved + "/" + part;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = readlink(next.c_str(), target.data(), target.size());
        if (length < 0 && errno != EINVAL) break;
        // Not a link (or one too long to follow): taken as named.
        if (length < 0 || static_cast<size_t>(length) == target.size()) {
            resolved = next;
            continue;
        }
        if (++links > kMostLinks) break;
        const std::string_view link(target.data(), static_cast<size_t>(length));
        if (link.starts_with('/')) resolved.clear();
        PushParts(link, parts);
    }
    return steps;
}

}  // namespace

PathWatch::PathWatch(std::vector<std::string> paths)
    : paths_(std::move(paths)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) Watch();
}

PathWatch::~PathWatch() {
    if (fd_ >= 0) close(fd_);
}

void PathWatch::Watch() {
    std::vector<int> watches;
    std::vector<WatchedName> names;
    bool whole = true;
    for (const std::string& path : paths_) {
        std::optional<std::vector<Step>> steps = StepsOnTheWay(path);
        if (!steps) {
            whole = false;
            continue;
        }
        for (Step& step : *steps) {
            // One folder is one watch, however often it is added.
            const int watch = inotify_add_watch(fd_, step.folder.c_str(), kFolderChanges);
            if (watch < 0) {
                whole = false;
                continue;
            }
            watches.push_back(watch);
            names.push_back({watch, std::move(step.name)});
        }
    }
    // Folders the ways no longer pass through would only wake the caller.
    for (int old : watches_) {
        if (std::find(watches.begin(), watches.end(), old) == watches.end()) {
            inotify_rm_watch(fd_, old);
        }
    }
    watches_ = std::move(watches);
    names_ = std::move(names);
    whole_ = whole;
}

bool PathWatch::Matters(int watch, const char* name) const {
    // Without a name the event is of the watched folder itself.
    return std::any_of(names_.begin(), names_.end(), [&](const WatchedName& watched) {
        return watched.watch == watch && (!name || watched.name == name);
    });
}

bool PathWatch::MayHaveChanged() {
    if (fd_ < 0) return true;
    // What changed does not matter, only that something did. A watch taken
    // away (as the way leaves a folder) says so with an event of its own,
    // which is no change.
    alignas(inotify_event) std::array<char, 4096> events;
    bool changed = false;
    ssize_t length;
    while ((length = read(fd_, events.data(), events.size())) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true;
            } else if (!(event->mask & IN_IGNORED)) {
                changed = changed || Matters(event->wd, event->len > 0 ? event->name : nullptr);
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // The ways may lead through other folders now.
    if (changed) Watch();
    const bool answer = changed || first_ || !whole_;
    first_ = false;
    return answer;
}
