#include "platform/desktop/compositor/layered_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(LayeredPathTest, PixelsCarryTheAlphaOnlyWhereTheDesktopIgnoresTheShapeAndTheProperty) {
    struct Case {
        const char* name;
        WindowDesktop desktop;
        LayeredPath path;
    };
    const auto x11 = [](std::optional<std::string> compositor) {
        return WindowDesktop{false, true, std::move(compositor)};
    };
    const Case cases[] = {
        {"no compositing manager", x11(std::nullopt), LayeredPath::kShapeAndProperty},
        {"a nameless one, as xcompmgr's", x11(""), LayeredPath::kShapeAndProperty},
        {"GNOME's", x11("GNOME Shell"), LayeredPath::kShapeAndProperty},
        {"KDE's", x11("KWin"), LayeredPath::kShapeAndProperty},
        {"Weston's X window manager", x11("Weston WM"), LayeredPath::kAlphaInPixels},
        {"wlroots' X window manager", x11("wlroots wm"), LayeredPath::kAlphaInPixels},
        {"a name that only starts alike", x11("Weston WM 2"), LayeredPath::kShapeAndProperty},
        {"Weston's, but the window has no alpha", WindowDesktop{false, false, "Weston WM"},
         LayeredPath::kShapeAndProperty},
        {"native Wayland", WindowDesktop{true, true, std::nullopt}, LayeredPath::kAlphaInPixels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseLayeredPath(c.desktop), c.path);
    }
}

}  // namespace
