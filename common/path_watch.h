#pragma once

#include <string>
#include <vector>

// Tells when what some paths lead to may have changed, without looking at
// them: the kernel reports a change of any name on the way to each, resolved
// part by part as it resolves a path (a folder or a link made, removed,
// renamed or retargeted, its owner or mode changed), and a write of the file
// at the end. A folder removed and made again under its name is followed.
// What the kernel does not report (a file system mounted on the way, a write
// through a map of memory, a write through another hard link), a caller
// learns only by looking. Where the way cannot be watched (the kernel's
// limit on watches reached, a folder that cannot be read), every call says
// the paths may have changed.
class PathWatch {
  public:
    explicit PathWatch(std::vector<std::string> paths);
    ~PathWatch();
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;

    // True the first time, and whenever what the paths lead to may differ
    // from what it was at the last call that returned true. A call that
    // finds nothing costs one system call.
    bool MayHaveChanged();

  private:
    // Watches the folder of every part on the ways, for that part's name.
    void Watch();

    // A name in a watched folder that is on one of the ways.
    struct WatchedName {
        int watch;
        std::string name;
    };
    bool Matters(int watch, const char* name) const;

    std::vector<std::string> paths_;
    int fd_ = -1;
    std::vector<int> watches_;
    std::vector<WatchedName> names_;
    bool whole_ = false;  // every folder on the ways is watched
    bool first_ = true;
};
