#include "clock/files/file_system_kind.h"

#include <linux/magic.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

TEST(FileSystemKind, OnlyADisksOrMemorysOwnFileSystemsAnswerForCertain) {
    struct Case {
        const char* name;
        int64_t type;
        FileSystemKind kind;
    };
    const FileSystemKind local{false, false};
    const FileSystemKind remote{true, false};
    const Case cases[] = {
        {"ext2, ext3, ext4", EXT4_SUPER_MAGIC, local},
        {"xfs", XFS_SUPER_MAGIC, local},
        {"btrfs", BTRFS_SUPER_MAGIC, local},
        {"tmpfs", TMPFS_MAGIC, local},
        {"f2fs", F2FS_SUPER_MAGIC, local},
        {"zfs", 0x2fc12fc1, local},
        {"a container's overlay", OVERLAYFS_SUPER_MAGIC, local},
        {"iso9660", ISOFS_SUPER_MAGIC, local},
        {"vfat", MSDOS_SUPER_MAGIC, {false, true}},
        {"exfat", EXFAT_SUPER_MAGIC, {false, true}},
        {"FUSE (sshfs, fusefat, ntfs-3g)", FUSE_SUPER_MAGIC, {true, true}},
        {"NFS", NFS_SUPER_MAGIC, remote},
        {"SMB", SMB_SUPER_MAGIC, remote},
        {"CIFS", CIFS_SUPER_MAGIC, remote},
        {"SMB2", SMB2_SUPER_MAGIC, remote},
        {"9p", V9FS_MAGIC, remote},
        {"Ceph", CEPH_SUPER_MAGIC, remote},
        {"AFS", AFS_SUPER_MAGIC, remote},
        {"kAFS", AFS_FS_MAGIC, remote},
        {"Coda", CODA_SUPER_MAGIC, remote},
        {"the automounter's", AUTOFS_SUPER_MAGIC, remote},
        {"proc", PROC_SUPER_MAGIC, remote},
        {"none known", 0x12345678, remote},
        {"zero", 0, remote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileSystemKind kind = KindOfFileSystem(c.type);
        EXPECT_EQ(kind.mayStopAnswering, c.kind.mayStopAnswering);
        EXPECT_EQ(kind.stampsMissEdits, c.kind.stampsMissEdits);
    }
}

uint64_t DeviceOf(const char* path) {
    struct stat info {};
    EXPECT_EQ(stat(path, &info), 0) << path;
    return info.st_dev;
}

// /proc stands for a file system not known to answer: the machine running the
// tests has it, where FUSE and NFS may be missing.
TEST(FileSystemOf, AsksTheFileSystemAgainOnlyWhenTheDeviceChanges) {
    TempFolder folder;
    const uint64_t here = DeviceOf(".");
    const uint64_t proc = DeviceOf("/proc");
    ASSERT_NE(here, proc);
    const FileSystemKind local{false, false};
    FileSystemOf system;
    EXPECT_FALSE(system.MayStopAnswering()) << "before it was asked";
    EXPECT_EQ(system.Kind(".", here), local)
        << "the tests' temporary folder is on a disk's or memory's own file system";
    EXPECT_FALSE(system.MayStopAnswering());
    EXPECT_EQ(system.Kind("/proc", here), local) << "not asked again";
    EXPECT_EQ(system.Kind("/proc", proc), KindOfFileSystem(PROC_SUPER_MAGIC));
    EXPECT_TRUE(system.MayStopAnswering());
    EXPECT_EQ(system.Kind("missing", here + 1), std::nullopt) << "statfs fails";
    EXPECT_TRUE(system.MayStopAnswering()) << "what was found last stays";
}

}  // namespace
