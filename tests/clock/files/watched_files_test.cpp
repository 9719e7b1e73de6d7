#include "clock/files/watched_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "clock/files/file_round.h"
#include "clock/files/file_stamp.h"
#include "tests/support/eventually.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int64_t kSecond = 1'000'000'000;

TEST(FileChangeCheck, ReadsWhenTheStampDiffersOrTheFileHasNotSettled) {
    const int64_t now = 1'700'000'000 * kSecond;
    const FileStamp old{true, 8, 100, 42, now - 10 * kSecond, now - 10 * kSecond};
    struct Case {
        const char* name;
        FileStamp stamp;
        bool read;
    };
    const auto with = [&](auto change) {
        FileStamp stamp = old;
        change(stamp);
        return stamp;
    };
    const Case cases[] = {
        {"the same stamp, long settled", old, false},
        {"another device", with([](FileStamp& s) { s.device = 9; }), true},
        {"another file (renamed over it)", with([](FileStamp& s) { s.inode = 101; }), true},
        {"another size", with([](FileStamp& s) { s.size = 43; }), true},
        {"modified a nanosecond later", with([](FileStamp& s) { ++s.modifiedNs; }), true},
        {"changed a nanosecond later", with([](FileStamp& s) { ++s.changedNs; }), true},
        {"gone", FileStamp{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileChangeCheck check;
        EXPECT_TRUE(check.NeedsReading(old, now)) << "the first time";
        EXPECT_EQ(check.NeedsReading(c.stamp, now), c.read);
        EXPECT_FALSE(check.NeedsReading(c.stamp, now + 3 * kSecond)) << "once it has settled";
    }

    // The same stamp, but the file is young: a coarse clock may have hidden
    // an edit, so it is read each second until two seconds have passed.
    struct Young {
        const char* name;
        int64_t modified, changed;
    };
    const Young young[] = {
        {"modified just now", now, now - 10 * kSecond},
        {"modified 1.9 s ago", now - 19 * kSecond / 10, now - 10 * kSecond},
        {"changed 1 s ago (times copied from another file)", now - 99 * kSecond, now - kSecond},
        {"modified in the future", now + 60 * kSecond, now},
    };
    for (const Young& y : young) {
        SCOPED_TRACE(y.name);
        const FileStamp stamp{true, 8, 100, 42, y.modified, y.changed};
        FileChangeCheck check;
        EXPECT_TRUE(check.NeedsReading(stamp, now));
        EXPECT_TRUE(check.NeedsReading(stamp, now));
    }
    FileChangeCheck check;
    const FileStamp recent{true, 8, 100, 42, now - kSecond, now - kSecond};
    EXPECT_TRUE(check.NeedsReading(recent, now));
    EXPECT_TRUE(check.NeedsReading(recent, now + kSecond - 1));
    EXPECT_FALSE(check.NeedsReading(recent, now + kSecond));
}

TEST(FileStamp, TellsFilesApartByEveryField) {
    TempFolder folder;
    EXPECT_FALSE(StampFile("missing").present);
    TempFolder::WriteFile("a", "one");
    const FileStamp a = StampFile("a");
    EXPECT_TRUE(a.present);
    EXPECT_EQ(a.size, 3);
    EXPECT_NE(a.inode, 0u);
    EXPECT_LE(a.modifiedNs, RealTimeNs());
    EXPECT_GT(a.modifiedNs, RealTimeNs() - 60 * kSecond);
    TempFolder::WriteFile("b", "one");
    std::rename("b", "a");
    EXPECT_NE(StampFile("a").inode, a.inode);
}

// Writes `bytes` into the file in place and sets its modification time to
// `second` exactly, as a file system that keeps whole seconds would.
void WriteWithSecond(const char* name, const std::string& bytes, int64_t second) {
    TempFolder::WriteFile(name, bytes);
    const timespec times[2] = {{second, 0}, {second, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name, times, 0), 0);
}

std::string Schedule(const std::string& label, const char* flags) {
    return label + "\r\n" + flags[0] + "\r\n" + flags[1] + "\r\n2008\r\n1\r\n3\r\n";
}

TEST(FileRound, GivesWhatReadingBothFilesEverySecondGives) {
    TempFolder folder;
    // Seconds of real time, as the clock passes them; the files' times are
    // set around them.
    const int64_t start = RealTimeNs() / kSecond;
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    const std::vector<Step> steps = {
        {"no files yet", [] {}},
        {"both written",
         [&] {
             WriteWithSecond(kColorSettingsFileName, "1\r\n2\r\n3\r\n", start);
             WriteWithSecond(kScheduleFileName, Schedule("alpha", "11"), start);
         }},
        {"an edit of the same size in the same second",
         [&] {
             WriteWithSecond(kColorSettingsFileName, "4\r\n5\r\n6\r\n", start);
             WriteWithSecond(kScheduleFileName, Schedule("bravo", "10"), start);
         }},
        {"nothing", [] {}},
        {"nothing, settled", [] {}},
        {"another same-size edit, the old second kept",
         [&] { WriteWithSecond(kScheduleFileName, Schedule("delta", "01"), start); }},
        {"nothing", [] {}},
        {"replaced by a new file",
         [&] {
             TempFolder::WriteFile("new", Schedule("echo", "11") + Schedule("two", "11"));
             std::rename("new", kScheduleFileName);
         }},
        {"colour file gone", [] { std::remove(kColorSettingsFileName); }},
        {"schedule gone: item 1 stays", [] { std::remove(kScheduleFileName); }},
        {"nothing", [] {}},
        {"both back",
         [&] {
             WriteWithSecond(kColorSettingsFileName, "7\r\n8\r\n9\r\n", start + 9);
             WriteWithSecond(kScheduleFileName, Schedule("golf", "11"), start + 9);
         }},
        {"nothing", [] {}},
        {"nothing", [] {}},
    };
    FileRound round;
    ScheduleItem everyFirst;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "second " << i << ": " << steps[i].name);
        steps[i].edit();
        // Half a second into this step's second.
        round.Look((start + static_cast<int64_t>(i)) * kSecond + kSecond / 2);

        ColorSettings settings;
        ReadColorSettings(settings);
        OtherScheduleItems otherItems;
        const ScheduleRead read = ReadScheduleFile(everyFirst, otherItems);
        EXPECT_EQ(round.Files().settings, settings);
        EXPECT_EQ(round.Files().firstItem, everyFirst);
        EXPECT_EQ(round.Files().otherItems, otherItems);
        EXPECT_EQ(round.Files().schedule, read);
    }
    EXPECT_EQ(round.Files().firstItem.label, "golf");
}

// A write through a map of memory is one the kernel does not report: the
// looks that follow are left out until they are overdue.
TEST(FileRound, AnEditTheKernelDoesNotReportShowsOnceTheLooksAreOverdue) {
    TempFolder folder;
    TempFolder::WriteFile(kColorSettingsFileName, "1\r\n2\r\n3\r\n");
    const int64_t start = RealTimeNs();
    FileRound round;
    round.Look(start);
    round.Look(start + kSecond);  // from here on the kernel's reports can spare looks

    // Closing what was opened for writing is reported, the write through the
    // map that outlives it is not.
    const int fd = open(kColorSettingsFileName, O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    void* map = mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    ASSERT_NE(map, MAP_FAILED);
    round.Look(start + 2 * kSecond);
    *static_cast<char*>(map) = '7';
    ASSERT_EQ(msync(map, 1, MS_SYNC), 0);

    EXPECT_FALSE(round.Look(start + 3 * kSecond).settings) << "unreported";
    EXPECT_FALSE(round.Look(start + 2 * kSecond + kLookAnywayNs - 1).settings);
    EXPECT_TRUE(round.Look(start + 2 * kSecond + kLookAnywayNs).settings);
    EXPECT_EQ(round.Files().settings, (ColorSettings{7, 2, 3, 0, 0}));
    munmap(map, 1);
}

// The threads of this process.
size_t Threads() {
    return TempFolder::Names("/proc/self/task").size();
}

// Both files in a fresh folder, and the threads the process has before a
// WatchedFiles is made.
class WatchedFilesTest : public testing::Test {
  protected:
    WatchedFilesTest() {
        TempFolder::WriteFile(kColorSettingsFileName, "1\r\n2\r\n3\r\n");
        TempFolder::WriteFile(kScheduleFileName, Schedule("alpha", "11"));
    }

    TempFolder folder;
    const size_t threads = Threads();
};

// On a disk's or memory's own file system the caller looks itself: an edit
// shows at the next call, and no thread is made.
TEST_F(WatchedFilesTest, OnALocalFolderAnEditShowsAtTheNextCall) {
    WatchedFiles watched;
    watched.Read(RealTimeNs());
    EXPECT_EQ(watched.Settings(), (ColorSettings{1, 2, 3, 0, 0})) << "the first call reads";
    EXPECT_EQ(watched.FirstItem().label, "alpha");

    TempFolder::WriteFile(kColorSettingsFileName, "4\r\n5\r\n6\r\n");
    TempFolder::WriteFile(kScheduleFileName, Schedule("bravo", "11") + Schedule("two", "11"));
    watched.Read(RealTimeNs());
    EXPECT_EQ(watched.Settings(), (ColorSettings{4, 5, 6, 0, 0}));
    EXPECT_EQ(watched.FirstItem().label, "bravo");
    EXPECT_EQ(watched.OtherItems()[0].label, "two");

    // Item 1 stays while the schedule cannot be read; items 2 to 7 go.
    std::remove(kScheduleFileName);
    watched.Read(RealTimeNs());
    EXPECT_EQ(watched.Schedule(), ScheduleRead::kNotOpened);
    EXPECT_EQ(watched.FirstItem().label, "bravo");
    EXPECT_EQ(watched.OtherItems()[0], ScheduleItem{});
    EXPECT_LE(Threads(), threads) << "no looking thread";
}

// A schedule that becomes a link to a file of /proc, which stands for a file
// system not known to answer (FUSE or NFS may be missing where the tests
// run): the caller's look that finds it reads it, and from then on the looks
// are a thread's, whose findings later calls take.
TEST_F(WatchedFilesTest, LooksFromAThreadOnceAFileLiesWhereTheFileSystemMayStopAnswering) {
    {
        WatchedFiles watched;
        watched.Read(RealTimeNs());
        EXPECT_EQ(Threads(), threads);

        std::remove(kScheduleFileName);
        ASSERT_EQ(symlink("/proc/version", kScheduleFileName), 0);
        watched.Read(RealTimeNs());
        EXPECT_EQ(watched.FirstItem().label.rfind("Linux", 0), 0u) << watched.FirstItem().label;
        EXPECT_EQ(Threads(), threads + 1) << "a looking thread";

        TempFolder::WriteFile(kColorSettingsFileName, "4\r\n5\r\n6\r\n");
        EXPECT_TRUE(Eventually([&] {
            watched.Read(RealTimeNs());
            return watched.Settings() == ColorSettings{4, 5, 6, 0, 0};
        }));
        EXPECT_EQ(Threads(), threads + 1) << "one looking thread";
    }
    // Ended while its thread may still be looking: nothing waits for it.
}

TEST(NanosecondsToNextLook, TheThreadLooksALittleBeforeEachCallIsDue) {
    const int64_t call = 1'700'000'000 * kSecond + kSecond / 50;  // 20 ms into a second
    struct Case {
        const char* name;
        int64_t now, wait;
    };
    const Case cases[] = {
        {"just after a call", call + 1'000'000, kSecond - kLookLeadNs - 1'000'000},
        {"just after a look, before the call", call + kSecond - kLookLeadNs + 10'000,
         kSecond - 10'000},
        {"at the time of a look", call + kSecond - kLookLeadNs, kSecond},
        {"after a look that waited 2.5 s", call + 5 * kSecond / 2, kSecond / 2 - kLookLeadNs},
        {"the real time put back an hour", call - 3600 * kSecond + kSecond / 10,
         kSecond - kSecond / 10 - kLookLeadNs},
        {"the real time put forward a day", call + 86400 * kSecond + kSecond / 10,
         kSecond - kSecond / 10 - kLookLeadNs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NanosecondsToNextLook(call, c.now), c.wait);
    }
}

}  // namespace
