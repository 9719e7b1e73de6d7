// The clock follows a change of time zone within a second without asking the
// file system every second: the watch must see each way a zone changes and
// stay quiet otherwise.

#include "clock/calendar/time_zone_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// Makes `link` lead to `target` in one step, as timedatectl does.
void Relink(const std::string& target, const std::string& link) {
    const std::string fresh = link + ".new";
    ASSERT_EQ(symlink(target.c_str(), fresh.c_str()), 0);
    ASSERT_EQ(std::rename(fresh.c_str(), link.c_str()), 0);
}

struct Step {
    const char* name;
    std::function<void()> act;
    bool changed;
};

// Takes each step and asks the watch once after it, and once more.
template <size_t N>
void ExpectSteps(TimeZoneWatch& watch, const Step (&steps)[N]) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(watch.MayHaveChanged(), step.changed);
        EXPECT_FALSE(watch.MayHaveChanged()) << "only once";
    }
}

TEST(TimeZoneWatch, SeesEveryWayAZoneChangesAndNothingElse) {
    TempFolder folder;
    const std::string root = folder.path();
    ASSERT_EQ(mkdir((root + "/zones").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/etc").c_str(), 0755), 0);
    TempFolder::WriteFile("zones/Tokyo", "TZif tokyo");
    TempFolder::WriteFile("zones/Paris", "TZif paris");
    TempFolder::WriteFile("other", "unrelated");
    const std::string link = root + "/etc/localtime";
    ASSERT_EQ(symlink((root + "/zones/Tokyo").c_str(), link.c_str()), 0);

    TimeZoneWatch watch(link);
    EXPECT_TRUE(watch.MayHaveChanged()) << "the first call";
    EXPECT_FALSE(watch.MayHaveChanged());

    const Step steps[] = {
        {"nothing happened", [] {}, false},
        {"a file elsewhere written", [] { TempFolder::WriteFile("other", "again"); }, false},
        {"the link leads to another zone", [&] { Relink(root + "/zones/Paris", link); }, true},
        {"the zone it leads to is written in place",
         [] { TempFolder::WriteFile("zones/Paris", "TZif paris 2"); }, true},
        {"the zone it leads to is replaced by a rename",
         [&] {
             TempFolder::WriteFile("zones/Paris.new", "TZif paris 3");
             ASSERT_EQ(
                 std::rename((root + "/zones/Paris.new").c_str(), (root + "/zones/Paris").c_str()),
                 0);
         },
         true},
        {"the link goes", [&] { ASSERT_EQ(unlink(link.c_str()), 0); }, true},
        {"and comes back", [&] { Relink(root + "/zones/Tokyo", link); }, true},
    };
    ExpectSteps(watch, steps);
}

// As Debian has it: /etc/localtime leads to a zone of an old name, itself a
// link into another folder ("US/Eastern" to "../America/New_York"), by way of
// a linked folder ("posix/US" to "../US"). A change of any link on the way
// is seen; the folders the way no longer passes through stay quiet.
TEST(TimeZoneWatch, FollowsEveryLinkOnTheWay) {
    TempFolder folder;
    const std::string root = folder.path();
    for (const char* name :
         {"/etc", "/zones", "/zones/America", "/zones/US", "/zones/Canada", "/zones/posix"}) {
        ASSERT_EQ(mkdir((root + name).c_str(), 0755), 0) << name;
    }
    for (const char* name : {"New_York", "Chicago", "Toronto"}) {
        TempFolder::WriteFile(std::string("zones/America/") + name, std::string("TZif ") + name);
    }
    ASSERT_EQ(symlink("../America/New_York", (root + "/zones/US/Eastern").c_str()), 0);
    ASSERT_EQ(symlink("../America/Toronto", (root + "/zones/Canada/Eastern").c_str()), 0);
    ASSERT_EQ(symlink("../US", (root + "/zones/posix/US").c_str()), 0);
    const std::string link = root + "/etc/localtime";
    ASSERT_EQ(symlink("../zones/posix/US/Eastern", link.c_str()), 0);

    TimeZoneWatch watch(link);
    EXPECT_TRUE(watch.MayHaveChanged()) << "the first call";
    const Step steps[] = {
        {"nothing happened", [] {}, false},
        {"the zone link on the way leads to another zone",
         [&] { Relink("../America/Chicago", root + "/zones/US/Eastern"); }, true},
        {"the zone it now leads to is written",
         [] { TempFolder::WriteFile("zones/America/Chicago", "TZif Chicago 2"); }, true},
        {"the linked folder on the way leads to another folder",
         [&] { Relink("../Canada", root + "/zones/posix/US"); }, true},
        {"a link in the folder left behind changes",
         [&] { Relink("../America/New_York", root + "/zones/US/Eastern"); }, false},
        {"the zone at the new end is written",
         [] { TempFolder::WriteFile("zones/America/Toronto", "TZif Toronto 2"); }, true},
    };
    ExpectSteps(watch, steps);
}

TEST(TimeZoneWatch, AZoneNamedByTheEnvironmentIsAlwaysLookedAt) {
    TempFolder folder;
    const std::optional<std::string> saved =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
    setenv("TZ", "Asia/Tokyo", 1);
    TimeZoneWatch watch(folder.path() + "/localtime");
    EXPECT_TRUE(watch.MayHaveChanged());
    EXPECT_TRUE(watch.MayHaveChanged());
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

}  // namespace
