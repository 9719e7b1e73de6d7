#include "platform/window/whole_scale_environment.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

namespace {

TEST(WholeScaleEnvironment, EveryFactorGivenBecomesTheNearestWholeOneAtLeastOne) {
    struct Case {
        const char* name;
        QByteArray factors;
        QByteArray whole;
    };
    const Case cases[] = {
        {"KDE's 125 %", "1.25", "1"},
        {"a half rounds up", "1.5", "2"},
        {"175 %", "1.75", "2"},
        {"whole already", "2", "2"},
        {"below 1", "0.4", "1"},
        {"negative", "-1", "1"},
        {"zero", "0", "1"},
        {"screens in order", "1.25;1.75;3", "1;2;3"},
        {"screens by name", "DP-1=1.25;HDMI-A-1=2.6", "DP-1=1;HDMI-A-1=3"},
        {"a name with '='", "odd=name=1.5", "odd=name=2"},
        {"spaces around a number", " 1.75 ", "2"},
        {"not a number, left for Qt to pass over", "1.25;big;", "1;big;"},
        {"not finite", "inf", "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WholeScaleFactors(c.factors), c.whole);
    }
}

TEST(WholeScaleEnvironment, HoldsWholeScalesWhileItLivesAndGivesTheUsersBackAfter) {
    const char* const names[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY"};
    qputenv(names[0], "1.75");
    qputenv(names[1], "screen=1.25");
    qputenv(names[2], "PassThrough");
    {
        const WholeScaleEnvironment whole;
        EXPECT_EQ(qgetenv(names[0]), "2");
        EXPECT_EQ(qgetenv(names[1]), "screen=1");
        EXPECT_FALSE(qEnvironmentVariableIsSet(names[2]));
        EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                  Qt::HighDpiScaleFactorRoundingPolicy::Round);
    }
    EXPECT_EQ(qgetenv(names[0]), "1.75");
    EXPECT_EQ(qgetenv(names[1]), "screen=1.25");
    EXPECT_EQ(qgetenv(names[2]), "PassThrough");
    for (const char* name : names) qunsetenv(name);
    {
        const WholeScaleEnvironment whole;
        for (const char* name : names) EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
    }
    for (const char* name : names) EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
}

}  // namespace
