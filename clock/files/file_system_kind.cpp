#include "clock/files/file_system_kind.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace {

// File systems on a disk or in memory that the kernel serves alone: a look
// there answers or fails, and never waits for a server or a daemon. The
// magic numbers that linux/magic.h lacks are the file systems' own.
constexpr int64_t kJfsMagic = 0x3153464a;
constexpr int64_t kZfsMagic = 0x2fc12fc1;
constexpr int64_t kBcachefsMagic = 0xca451a4e;
constexpr int64_t kNtfsMagic = 0x5346544e;
constexpr int64_t kNtfs3Magic = 0x7366746e;
constexpr int64_t kLocalTypes[] = {
    EXT4_SUPER_MAGIC,  // ext2 and ext3 too
    XFS_SUPER_MAGIC,
    BTRFS_SUPER_MAGIC,
    TMPFS_MAGIC,
    RAMFS_MAGIC,
    F2FS_SUPER_MAGIC,
    kZfsMagic,
    kBcachefsMagic,
    kJfsMagic,
    NILFS_SUPER_MAGIC,
    REISERFS_SUPER_MAGIC,
    kNtfsMagic,
    kNtfs3Magic,
    MSDOS_SUPER_MAGIC,
    EXFAT_SUPER_MAGIC,
    ISOFS_SUPER_MAGIC,
    UDF_SUPER_MAGIC,
    SQUASHFS_MAGIC,
    EROFS_SUPER_MAGIC_V1,
    // A container's root: layers of the host's own file systems.
    OVERLAYFS_SUPER_MAGIC,
};

}  // namespace

FileSystemKind KindOfFileSystem(int64_t type) {
    FileSystemKind kind;
    kind.mayStopAnswering = std::ranges::find(kLocalTypes, type) == std::end(kLocalTypes);
    kind.stampsMissEdits =
        type == FUSE_SUPER_MAGIC || type == MSDOS_SUPER_MAGIC || type == EXFAT_SUPER_MAGIC;
    return kind;
}

std::optional<FileSystemKind> FileSystemOf::Kind(const char* path, uint64_t device) {
    if (asked_ && device == device_) return kind_;
    struct statfs system {};
    if (statfs(path, &system) != 0) return std::nullopt;
    asked_ = true;
    device_ = device;
    // f_type is a signed word on some machines: the magic numbers are 32 bits.
    kind_ = KindOfFileSystem(static_cast<uint32_t>(system.f_type));
    return kind_;
}
