#include "common/file_save.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "tests/support/file_kinds.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOld[] = "old settings\r\n";
constexpr char kNew[] = "new settings, longer than the old ones\r\n";
constexpr uid_t kNobody = 65534;

struct stat Status(const char* path) {
    struct stat status {};
    EXPECT_EQ(stat(path, &status), 0) << path;
    return status;
}

TEST(SaveFile, FollowsLinksToTheRealFile) {
    struct Case {
        const char* name;
        std::function<void()> make;  // makes "f" lead to "shared/real"
    };
    const Case cases[] = {
        {"relative link", [] { fs::create_symlink("shared/real", "f"); }},
        {"absolute link", [] { fs::create_symlink(fs::absolute("shared/real"), "f"); }},
        {"chain of links",
         [] {
             fs::create_symlink("real", "shared/middle");
             fs::create_symlink("shared/middle", "f");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory("shared");
        TempFolder::WriteFile("shared/real", kOld);
        c.make();
        std::string error;
        ASSERT_TRUE(SaveFile("f", kNew, error)) << error;
        EXPECT_TRUE(fs::is_symlink("f")) << "the link stays a link";
        EXPECT_EQ(TempFolder::ReadFile("shared/real"), kNew);
        EXPECT_FALSE(fs::is_symlink("shared/real"));
        EXPECT_EQ(TempFolder::Names(folder.path() + "/shared").count("real"), 1U);
        EXPECT_LE(TempFolder::Names(folder.path() + "/shared").size(), 2U)
            << "nothing left beside it";
    }

    TempFolder folder;
    fs::create_symlink("made/by/the/save", "dangling");
    std::string error;
    EXPECT_FALSE(SaveFile("dangling", kNew, error));
    EXPECT_EQ(error, "No such file or directory");
    fs::create_symlink("target", "points-to-nothing-yet");
    ASSERT_TRUE(SaveFile("points-to-nothing-yet", kNew, error)) << error;
    EXPECT_EQ(TempFolder::ReadFile("target"), kNew);
    EXPECT_TRUE(fs::is_symlink("points-to-nothing-yet"));

    fs::create_symlink("loop", "loop");
    EXPECT_FALSE(SaveFile("loop", kNew, error));
    EXPECT_EQ(error, "Too many levels of symbolic links");
}

TEST(SaveFile, AFileTheUserMayNotWriteIsRefusedAndLeftAlone) {
    TempFolder folder;
    TempFolder::WriteFile("f", kOld);
    ASSERT_EQ(chown("f", geteuid() == 0 ? kNobody : geteuid(), getegid()), 0);
    fs::permissions("f", fs::perms(0444));
    // The folder may be written: a rename could replace the file, and must not.
    EXPECT_TRUE(AsOrdinaryUser([] {
        std::string error;
        return !SaveFile("f", kNew, error) && error == "Permission denied";
    }));
    EXPECT_EQ(TempFolder::ReadFile("f"), kOld);
    EXPECT_EQ(Status("f").st_mode & 07777, 0444U);
    EXPECT_EQ(TempFolder::Names(folder.path()), std::set<std::string>{"f"});
}

TEST(SaveFile, HardLinksAreKeptByWritingInPlace) {
    TempFolder folder;
    TempFolder::WriteFile("f", std::string(100, 'o'));
    fs::create_hard_link("f", "other-name");
    const ino_t inode = Status("f").st_ino;
    std::string error;
    ASSERT_TRUE(SaveFile("f", kNew, error)) << error;
    EXPECT_EQ(TempFolder::ReadFile("other-name"), kNew) << "shorter contents are cut to size";
    EXPECT_EQ(Status("f").st_ino, inode);
    EXPECT_EQ(Status("f").st_nlink, 2U);
    EXPECT_EQ(TempFolder::Names(folder.path()), (std::set<std::string>{"f", "other-name"}));
}

TEST(SaveFile, AWritableFileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
    TempFolder folder;
    fs::create_directory("locked");
    TempFolder::WriteFile("locked/f", kOld);
    fs::permissions("locked/f", fs::perms(0666));
    fs::permissions("locked", fs::perms(0555));
    const ino_t inode = Status("locked/f").st_ino;
    EXPECT_TRUE(AsOrdinaryUser([] {
        std::string error;
        return SaveFile("locked/f", kNew, error);
    }));
    fs::permissions("locked", fs::perms(0755));
    EXPECT_EQ(TempFolder::ReadFile("locked/f"), kNew);
    EXPECT_EQ(Status("locked/f").st_ino, inode);
    EXPECT_EQ(TempFolder::Names(folder.path() + "/locked"), std::set<std::string>{"f"});
}

TEST(SaveFile, OwnerGroupAndModeAreKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempFolder folder;
    fs::permissions(".", fs::perms(01777));  // a shared folder
    TempFolder::WriteFile("f", kOld);
    ASSERT_EQ(chown("f", kNobody, kNobody), 0);
    fs::permissions("f", fs::perms(0600));
    const ino_t inode = Status("f").st_ino;
    std::string error;
    ASSERT_TRUE(SaveFile("f", kNew, error)) << error;
    const struct stat after = Status("f");
    EXPECT_NE(after.st_ino, inode) << "replaced, not written in place";
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    EXPECT_EQ(after.st_mode & 07777, 0600U);
    EXPECT_EQ(TempFolder::ReadFile("f"), kNew);
}

// Writes "<outside> <outside> 1" into the process's uid or gid map: the one
// id is itself, every other shows as nobody and cannot be given.
bool MapOneId(const char* map, unsigned outside) {
    FILE* file = std::fopen(map, "w");
    if (!file) return false;
    const bool written = std::fprintf(file, "%u %u 1\n", outside, outside) > 0;
    return std::fclose(file) == 0 && written;
}

bool WriteSetgroups() {
    FILE* file = std::fopen("/proc/self/setgroups", "w");
    return file && std::fputs("deny", file) >= 0 && std::fclose(file) == 0;
}

// In a user namespace that maps root alone, as a sandbox or container may, a
// file of another user's shows as nobody's: a new file cannot be given that
// owner (EINVAL), and the save writes the file in place instead.
TEST(SaveFile, AnOwnerTheNamespaceCannotNameIsKeptByWritingInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempFolder folder;
    TempFolder::WriteFile("f", kOld);
    ASSERT_EQ(chown("f", 1234, 1234), 0);
    fs::permissions("f", fs::perms(0666));
    const ino_t inode = Status("f").st_ino;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Inside, the process may map its own ids only once it gives up
        // setting groups.
        if (unshare(CLONE_NEWUSER) != 0 || !MapOneId("/proc/self/uid_map", 0) ||
            !WriteSetgroups() || !MapOneId("/proc/self/gid_map", 0)) {
            _exit(77);
        }
        std::string error;
        const bool saved = SaveFile("f", kNew, error);
        if (!saved) std::cerr << "save failed: " << error << "\n";
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const struct stat after = Status("f");
    EXPECT_EQ(TempFolder::ReadFile("f"), kNew);
    EXPECT_EQ(after.st_ino, inode) << "written in place";
    EXPECT_EQ(after.st_uid, 1234U);
    EXPECT_EQ(after.st_gid, 1234U);
    EXPECT_EQ(TempFolder::Names(folder.path()), std::set<std::string>{"f"});
}

TEST(SaveFile, OnlyRegularFilesAreSaved) {
    struct Case {
        FileKind kind;
        const char* error;
    };
    for (const Case& c :
         {Case{FileKind::kFifo, "Not a regular file"}, Case{FileKind::kFolder, "Is a directory"},
          Case{FileKind::kDevice, "Not a regular file"}}) {
        SCOPED_TRACE(c.error);
        TempFolder folder;
        PlaceFile(c.kind, "f");
        const auto type = fs::symlink_status("f").type();
        std::string error;
        EXPECT_FALSE(SaveFile("f", kNew, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(fs::symlink_status("f").type(), type);
        EXPECT_EQ(TempFolder::Names(folder.path()), std::set<std::string>{"f"});
    }
}

// Runs `save` with a file size limit of 10 bytes, as a full disk would stop it.
bool SaveOnAFullDisk(const std::function<bool()>& save) {
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 10;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool result = save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

TEST(SaveFile, AFullDiskIsReported) {
    TempFolder folder;
    std::string error;
    TempFolder::WriteFile("f", kOld);
    EXPECT_FALSE(SaveOnAFullDisk([&] { return SaveFile("f", kNew, error); }));
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(TempFolder::ReadFile("f"), kOld) << "a replaced file stays whole";
    EXPECT_EQ(TempFolder::Names(folder.path()), std::set<std::string>{"f"});

    fs::create_hard_link("f", "g");  // written in place
    error.clear();
    EXPECT_FALSE(SaveOnAFullDisk([&] { return SaveFile("f", kNew, error); }));
    EXPECT_EQ(error, "File too large");
}

// A process that saves, again and again, two contents in turn is killed at
// random moments: the file is always one of them, whole. A kill can leave
// the new file under a temporary name only in the moment before its rename;
// the next save removes it. Each kill lets a save start afresh beside what
// the last one left.
TEST(SaveFile, AKilledSaveNeverLosesOrMixesTheFile) {
    TempFolder folder;
    const std::string a(700, 'a');
    const std::string b(600, 'b');
    TempFolder::WriteFile("f", a);
    std::random_device seeder;
    const unsigned seed = seeder();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
    int leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            std::string error;
            for (int i = 0;; ++i) SaveFile("f", i % 2 ? a : b, error);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string now = TempFolder::ReadFile("f");
        ASSERT_TRUE(now == a || now == b)
            << "after kill " << kill << ": " << now.size() << " bytes";
        std::set<std::string> names = TempFolder::Names(folder.path());
        ASSERT_EQ(names.erase("f"), 1U);
        ASSERT_LE(names.size(), 1U) << "after kill " << kill;
        if (!names.empty()) {
            const std::string left = *names.begin();
            ASSERT_TRUE(std::regex_match(left, std::regex("f\\.saving-[A-Za-z0-9]{6}"))) << left;
            const std::string contents = TempFolder::ReadFile(left);
            ASSERT_TRUE(contents == a || contents == b) << "a leftover holds whole contents";
            ++leftovers;
        }
    }
    std::string error;
    ASSERT_TRUE(SaveFile("f", a, error)) << error;
    EXPECT_EQ(TempFolder::Names(folder.path()), std::set<std::string>{"f"});
    std::cout << "[          ] " << leftovers << " of 200 kills found a temporary file there\n";
}

}  // namespace
