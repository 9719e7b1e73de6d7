#include "platform/desktop/scale/scale_environment.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string>

namespace {

TEST(ScaleEnvironment, OnlyScalesFromOneToEightAreUsable) {
    struct Case {
        const char* text;
        bool usable;
    };
    for (const Case& c :
         {Case{"1", true},     Case{"2", true},    Case{"1.25", true}, Case{"8", true},
          Case{" 1.5 ", true}, Case{"+2", true},   Case{"2e0", true},  Case{"0", false},
          Case{"1e-9", false}, Case{"-1", false},  Case{"0.5", false}, Case{"0.999", false},
          Case{"8.01", false}, Case{"100", false}, Case{"1e9", false}, Case{"nan", false},
          Case{"inf", false},  Case{"abc", false}, Case{"2x", false},  Case{"", false},
          Case{" ", false},    Case{"1,5", false}, Case{"++2", false}}) {
        SCOPED_TRACE(std::string("\"") + c.text + '"');
        EXPECT_EQ(IsUsableScale(c.text), c.usable);
    }
}

TEST(ScaleEnvironment, UnusableFactorsBecomeOneAndWholePixelsTheNearestWholeOne) {
    struct Case {
        const char* name;
        const char* factors;
        const char* usable;  // as any program takes them
        const char* whole;   // as a program of whole pixels takes them
        bool hadUnusable;
    };
    const Case cases[] = {
        {"KDE's 125 %", "1.25", "1.25", "1", false},
        {"a half rounds up", "1.5", "1.5", "2", false},
        {"175 %", "1.75", "1.75", "2", false},
        {"whole already", "2", "2", "2", false},
        {"spaces around a number", " 1.75 ", " 1.75 ", "2", false},
        {"below 1", "0.5", "1", "1", true},
        {"negative", "-1", "1", "1", true},
        {"too large", "1e9", "1", "1", true},
        {"not a number", "abc", "1", "1", true},
        {"not finite", "inf", "1", "1", true},
        {"screens in order", "1.25;1.75;3", "1.25;1.75;3", "1;2;3", false},
        {"screens by name", "DP-1=1.25;HDMI-A-1=2.6", "DP-1=1.25;HDMI-A-1=2.6", "DP-1=1;HDMI-A-1=3",
         false},
        {"a name with '='", "odd=name=1.5", "odd=name=1.5", "odd=name=2", false},
        {"an unusable screen keeps its name", "DP-1=0.5;HDMI-1=2", "DP-1=1;HDMI-1=2",
         "DP-1=1;HDMI-1=2", true},
        {"a screen without a factor", "DP-1=", "DP-1=", "DP-1=", false},
        {"empty entries left", "2;;-1;", "2;;1;", "2;;1;", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UsableFactors usable = UsableScaleFactors(c.factors, false);
        EXPECT_EQ(usable.factors, c.usable);
        EXPECT_EQ(usable.hadUnusable, c.hadUnusable);
        const UsableFactors whole = UsableScaleFactors(c.factors, true);
        EXPECT_EQ(whole.factors, c.whole);
        EXPECT_EQ(whole.hadUnusable, c.hadUnusable);
    }
}

TEST(ScaleEnvironment, HoldsUsableScalesWhileItLivesAndGivesTheUsersBackAfter) {
    const char* const names[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY"};
    qputenv(names[0], "1.75");
    qputenv(names[1], "screen=0.25");
    qputenv(names[2], "PassThrough");
    {
        const ScaleEnvironment any(false);
        EXPECT_EQ(qgetenv(names[0]), "1.75");
        EXPECT_EQ(qgetenv(names[1]), "screen=1");
        EXPECT_EQ(qgetenv(names[2]), "PassThrough");
    }
    {
        const ScaleEnvironment whole(true);
        EXPECT_EQ(qgetenv(names[0]), "2");
        EXPECT_EQ(qgetenv(names[1]), "screen=1");
        EXPECT_FALSE(qEnvironmentVariableIsSet(names[2]));
        EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                  Qt::HighDpiScaleFactorRoundingPolicy::Round);
    }
    EXPECT_EQ(qgetenv(names[0]), "1.75");
    EXPECT_EQ(qgetenv(names[1]), "screen=0.25");
    EXPECT_EQ(qgetenv(names[2]), "PassThrough");
    for (const char* name : names) qunsetenv(name);
    {
        const ScaleEnvironment whole(true);
        for (const char* name : names) EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
    }
    for (const char* name : names) EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
}

}  // namespace
