// A call into the desktop that never returns must not stop the programs'
// windows: they go on with their timers while it is waited for, the wait
// ends, and the call is left behind without holding up the end of the test.

#include "platform/shell/patient_call.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QTimer>

#include <array>
#include <memory>

#include "tests/platform/window/qt_test_app.h"

namespace {

using std::chrono::milliseconds;

// A read that waits for good: nothing is ever written to the pipe, whose
// writing end stays open.
struct SilentPipe {
    std::array<int, 2> fds{-1, -1};
    SilentPipe() { EXPECT_EQ(pipe2(fds.data(), O_CLOEXEC), 0); }
    void Read() const {
        char byte = 0;
        (void)read(fds[0], &byte, 1);
    }
};

TEST(CallWithPatience, ACallThatReturnsIsWaitedFor) {
    bool answered = false;
    auto result = std::make_shared<int>(0);
    RunTestApp([&](CWinApp&) {
        answered = CallWithPatience([result] { *result = 42; }, milliseconds(60'000));
        return FALSE;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(*result, 42);
}

TEST(CallWithPatience, TimersGoOnWhileACallThatNeverReturnsIsWaitedFor) {
    bool answered = true;
    int ticks = 0;
    RunTestApp([&](CWinApp&) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(milliseconds(10));
        auto silent = std::make_shared<SilentPipe>();
        answered = CallWithPatience([silent] { silent->Read(); }, milliseconds(500));
        return FALSE;
    });
    EXPECT_FALSE(answered);
    EXPECT_GT(ticks, 0) << "the timer went on during the wait";
}

}  // namespace
