#pragma once

#include <cstdint>
#include <optional>

// What the clock must know of the file system that holds a file.
struct FileSystemKind {
    // Whether a look at a file there can wait without end: on a server (NFS,
    // SMB, Ceph, AFS, 9p), a daemon (FUSE, the automounter) or anything else
    // not known to answer or fail at once, as a disk's or memory's own file
    // systems do.
    bool mayStopAnswering = true;
    // Whether its stamps can miss an edit that keeps the size, so that small
    // files there are compared by their contents: FAT (times kept to two
    // seconds, or, through FUSE, not moved by a write at all) and FUSE, whose
    // daemons keep what times they will.
    bool stampsMissEdits = false;

    bool operator==(const FileSystemKind&) const = default;
};

// The kind of a file system from statfs's `f_type`; one of no type known
// here may stop answering.
FileSystemKind KindOfFileSystem(int64_t type);

// The kind of the file system of one file, asked of the file system only when
// the file's device differs from the last one asked about.
class FileSystemOf {
  public:
    // The kind of the file system that holds `path`, whose stat gave
    // `device`; nothing when statfs fails (then asked again at the next call).
    std::optional<FileSystemKind> Kind(const char* path, uint64_t device);
    // Whether the last file system found was one that may stop answering.
    bool MayStopAnswering() const { return asked_ && kind_.mayStopAnswering; }

  private:
    bool asked_ = false;
    uint64_t device_ = 0;
    FileSystemKind kind_;
};
