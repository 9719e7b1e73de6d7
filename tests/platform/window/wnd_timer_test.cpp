#include "platform/window/wnd_timer.h"

#include <gtest/gtest.h>

namespace {

TEST(WndTimerTest, WholeSecondTimersTickJustAfterTheSecondTurns) {
    struct Case {
        const char* name;
        int64_t nowMs;
        uint32_t intervalMs;
        int64_t delayMs;
    };
    const Case cases[] = {
        {"on time", 1'181'908'800'020, 1000, 1000},
        {"late by 5 ms", 1'181'908'800'025, 1000, 995},
        {"late by most of a second", 1'181'908'800'990, 1000, 30},
        {"started right on a second", 1'181'908'800'000, 1000, 1020},
        {"ten minutes", 1'181'908'800'500, 600'000, 599'520},
        {"before the epoch", -1'500, 1000, 520},
        {"not whole seconds", 1'181'908'800'500, 1500, 1500},
        {"short", 1'181'908'800'500, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MillisecondsToNextTick(c.nowMs, c.intervalMs), c.delayMs);
    }
}

TEST(WndTimerTest, ARunningTimerStartsAgainOnlyWhenItsTicksLeaveTheirPlace) {
    struct Case {
        const char* name;
        int64_t nowMs;
        uint32_t intervalMs;
        int64_t repeatMs;
        std::optional<int64_t> delayMs;
    };
    const Case cases[] = {
        {"on time", 1'181'908'800'020, 1000, 1000, std::nullopt},
        {"late within the slack", 1'181'908'800'069, 1000, 1000, std::nullopt},
        {"late past the slack", 1'181'908'800'070, 1000, 1000, 950},
        {"early, still in the second", 1'181'908'800'010, 1000, 1000, 1010},
        {"early, in the second before", 1'181'908'799'995, 1000, 1000, 25},
        {"first tick after a delay", 1'181'908'800'021, 1000, 30, 1000},
        {"ten minutes", 1'181'908'800'030, 600'000, 600'000, std::nullopt},
        {"ten minutes, late", 1'181'908'800'500, 600'000, 600'000, 599'520},
        {"not whole seconds", 1'181'908'800'500, 1500, 1500, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RestartDelay(c.nowMs, c.intervalMs, c.repeatMs), c.delayMs);
    }
}

}  // namespace
