#include "platform/window/wnd_class.h"

#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QWindow>

#include <string>

#include "platform/window/wnd.h"
#include "platform/window/wnd_class_internal.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

// The test program carries icon 7 in 16 and 32 pixels (CMakeLists.txt).
constexpr int kTestIcon = 7;

TEST(WndClassTest, IconsComeFromTheProgramsResourcesInEverySize) {
    RunTestApp([](CWinApp&) {
        const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(kTestIcon));
        EXPECT_NE(icon, nullptr);
        if (!icon) return FALSE;
        EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(kTestIcon)), icon) << "loaded once";
        EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(100)), nullptr) << "not carried";
        EXPECT_EQ(LoadIconA(nullptr, "named"), nullptr) << "only numbered icons";

        CWnd wnd;
        const char* className =
            AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, nullptr, icon);
        wnd.CreateEx(0, className, "icon", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr);
        const QList<QSize> sizes = WindowOf(wnd.GetSafeHwnd())->icon().availableSizes();
        EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}}));

        EXPECT_EQ(wnd.SetIcon(nullptr, TRUE), nullptr);
        EXPECT_TRUE(WindowOf(wnd.GetSafeHwnd())->icon().isNull());
        EXPECT_EQ(wnd.SetIcon(icon, FALSE), nullptr);
        EXPECT_EQ(wnd.SetIcon(icon, TRUE), icon);
        EXPECT_FALSE(WindowOf(wnd.GetSafeHwnd())->icon().isNull());
        return FALSE;
    });
}

TEST(WndClassTest, AnIconShowsThePixelsOfItsPngsInEachSize) {
    RunTestApp([](CWinApp&) {
        const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(kTestIcon));
        EXPECT_NE(icon, nullptr);
        if (!icon) return FALSE;
        const QIcon& shown = icon->icon;
        for (int size : {16, 32}) {
            SCOPED_TRACE(size);
            const QString png = QStringLiteral(ORBANEL_ICONS_DIR "/%1-apps-orbanel.png").arg(size);
            // As a pixmap keeps them: premultiplied by their alpha.
            const QImage drawn = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_FALSE(drawn.isNull());
            EXPECT_EQ(shown.pixmap(QSize(size, size))
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      drawn);
        }
        return FALSE;
    });
}

TEST(WndClassTest, EqualAttributesGiveTheSameClass) {
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)), nullptr);
    const HBRUSH window = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    const std::string first = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow, window);
    EXPECT_EQ(std::string(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow, window)), first);
    EXPECT_NE(std::string(AfxRegisterWndClass(CS_HREDRAW, arrow, window)), first);
    EXPECT_NE(std::string(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow)), first);
}

}  // namespace
