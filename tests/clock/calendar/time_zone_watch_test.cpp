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

    struct Step {
        const char* name;
        std::function<void()> act;
        bool changed;
    };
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
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(watch.MayHaveChanged(), step.changed);
        EXPECT_FALSE(watch.MayHaveChanged()) << "only once";
    }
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
