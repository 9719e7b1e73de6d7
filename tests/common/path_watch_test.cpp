// The clock looks at its files and its time zone only when the kernel
// reports a change on the way to them: the watch must see every change that
// makes a path lead elsewhere or hold other bytes, and stay quiet otherwise.

#include "common/path_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

struct Step {
    const char* name;
    std::function<void()> act;
    bool changed;
};

// A file reached through a linked folder, in a folder of its own:
// root/home/files -> root/data/clock, holding "settings".
class PathWatchTest : public testing::Test {
  protected:
    PathWatchTest() {
        for (const char* name : {"/home", "/data", "/data/clock", "/data/other"}) {
            EXPECT_EQ(mkdir((root + name).c_str(), 0755), 0) << name;
        }
        TempFolder::WriteFile("data/clock/settings", "1");
        TempFolder::WriteFile("data/other/settings", "2");
        EXPECT_EQ(symlink("../data/clock", (root + "/home/files").c_str()), 0);
    }

    void Run(PathWatch& watch, const std::vector<Step>& steps) {
        EXPECT_TRUE(watch.MayHaveChanged()) << "the first call";
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.act();
            EXPECT_EQ(watch.MayHaveChanged(), step.changed);
            EXPECT_FALSE(watch.MayHaveChanged()) << "only once";
        }
    }

    void Rename(const std::string& from, const std::string& to) {
        ASSERT_EQ(std::rename((root + from).c_str(), (root + to).c_str()), 0);
    }

    TempFolder folder;
    const std::string root = folder.path();
};

TEST_F(PathWatchTest, SeesEveryChangeOnTheWayAndNothingElse) {
    PathWatch watch({root + "/home/files/settings"});
    Run(watch,
        {
            {"nothing happened", [] {}, false},
            {"a file beside it written", [] { TempFolder::WriteFile("data/clock/notes", "x"); },
             false},
            {"a file of another folder written",
             [] { TempFolder::WriteFile("data/other/settings", "3"); }, false},
            {"the file read", [] { TempFolder::ReadFile("data/clock/settings"); }, false},
            {"written in place", [] { TempFolder::WriteFile("data/clock/settings", "4"); }, true},
            {"its mode changed",
             [&] { ASSERT_EQ(chmod((root + "/data/clock/settings").c_str(), 0600), 0); }, true},
            {"replaced by a rename",
             [&] {
                 TempFolder::WriteFile("data/clock/settings.new", "5");
                 Rename("/data/clock/settings.new", "/data/clock/settings");
             },
             true},
            {"removed", [&] { ASSERT_EQ(unlink((root + "/data/clock/settings").c_str()), 0); },
             true},
            {"made again", [] { TempFolder::WriteFile("data/clock/settings", "6"); }, true},
            {"the linked folder leads to another folder",
             [&] {
                 ASSERT_EQ(symlink("../data/other", (root + "/home/files.new").c_str()), 0);
                 Rename("/home/files.new", "/home/files");
             },
             true},
            {"the folder left behind written",
             [] { TempFolder::WriteFile("data/clock/settings", "7"); }, false},
            {"the folder it leads to now moved away", [&] { Rename("/data/other", "/data/gone"); },
             true},
            {"while it is missing, a folder written that is not on the way",
             [] { TempFolder::WriteFile("data/gone/settings", "8"); }, false},
            {"a folder made again under its name",
             [&] { ASSERT_EQ(mkdir((root + "/data/other").c_str(), 0755), 0); }, true},
            {"its file made", [] { TempFolder::WriteFile("data/other/settings", "9"); }, true},
            {"a folder above it renamed", [&] { Rename("/data", "/data.old"); }, true},
        });
}

TEST_F(PathWatchTest, WatchesEachPathOfSeveral) {
    TempFolder::WriteFile("data/clock/schedule", "s");
    PathWatch watch(
        {root + "/home/files/.", root + "/home/files/settings", root + "/home/files/schedule"});
    Run(watch,
        {
            {"nothing happened", [] {}, false},
            {"the second written", [] { TempFolder::WriteFile("data/clock/schedule", "t"); }, true},
            {"the first written", [] { TempFolder::WriteFile("data/clock/settings", "u"); }, true},
            {"the folder's mode changed",
             [&] { ASSERT_EQ(chmod((root + "/data/clock").c_str(), 0700), 0); }, true},
        });
}

TEST_F(PathWatchTest, APathNamedFromTheWorkingFolderIsWatched) {
    PathWatch watch({"home/files/settings"});
    Run(watch,
        {
            {"nothing happened", [] {}, false},
            {"written in place", [] { TempFolder::WriteFile("data/clock/settings", "4"); }, true},
        });
}

}  // namespace
