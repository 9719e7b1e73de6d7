#include "platform/window/scale_environment.h"

#include <gtest/gtest.h>

#include <optional>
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

TEST(ScaleEnvironment, UnusableScreenScalesBecomeOneAndKeepTheirScreen) {
    struct Case {
        const char* value;
        std::optional<std::string> usable;
    };
    for (const Case& c : {
             Case{"1.25", std::nullopt},
             Case{"2;1", std::nullopt},
             Case{"DP-1=2;HDMI-1=1.5", std::nullopt},
             Case{"2;", std::nullopt},
             Case{"", std::nullopt},
             Case{"0.5", "1"},
             Case{"2;0", "2;1"},
             Case{"-1;abc;3", "1;1;3"},
             Case{"DP-1=0.5;HDMI-1=2", "DP-1=1;HDMI-1=2"},
             Case{"DP-1=", "DP-1=1"},
             Case{"a=b=1e9", "a=b=1"},
         }) {
        SCOPED_TRACE(std::string("\"") + c.value + '"');
        EXPECT_EQ(WithUsableScreenScales(c.value), c.usable);
    }
}

}  // namespace
