#include "platform/window/wnd_accessible.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QWindow>

#include "platform/window/wnd.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

void Create(CWnd& wnd, const char* title) {
    wnd.CreateEx(WS_EX_LAYERED, "class", title, WS_OVERLAPPEDWINDOW, 150, 100, 300, 440, nullptr,
                 nullptr);
}

// The window among the application's children, as a screen reader lists them.
QAccessibleInterface* Listed(QWindow* window) {
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface* child = application->child(i);
        if (child && child->object() == window) return child;
    }
    return nullptr;
}

TEST(WndAccessibleTest, ABareWindowIsAnEmptyFrameOfTheApplicationNamedByItsTitle) {
    CWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, "OrbanelVesko １０分毎");
        QWindow* window = WindowOf(wnd.GetSafeHwnd());
        QAccessibleInterface* frame = Listed(window);
        if (!frame) {
            ADD_FAILURE() << "the window is not among the application's children";
            return FALSE;
        }
        EXPECT_EQ(frame->role(), QAccessible::Window);
        EXPECT_EQ(frame->text(QAccessible::Name), "OrbanelVesko １０分毎");
        EXPECT_EQ(frame->text(QAccessible::Description), "");
        EXPECT_EQ(frame->window(), window);
        EXPECT_EQ(frame->parent(), QAccessible::queryAccessibleInterface(qApp));
        EXPECT_EQ(frame->childCount(), 0);
        EXPECT_TRUE(frame->state().invisible) << "hidden";
        wnd.ShowWindow(SW_SHOW);
        EXPECT_FALSE(frame->state().invisible) << "shown";
        EXPECT_EQ(frame->rect(), window->frameGeometry());
        return FALSE;
    });
}

TEST(WndAccessibleTest, TheNameAndDescriptionSetAreReadInsteadOfTheTitle) {
    CWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, "title");
        wnd.SetAccessibleText("OrbanelVesko", "金曜日\n12時  0分\n2007年  6月 15日");
        wnd.SetWindowText("25日間・OrbanelVesko");
        QWindow* window = WindowOf(wnd.GetSafeHwnd());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        EXPECT_EQ(frame->text(QAccessible::Name), "OrbanelVesko");
        EXPECT_EQ(frame->text(QAccessible::Description), "金曜日\n12時  0分\n2007年  6月 15日");
        EXPECT_EQ(window->title(), "25日間・OrbanelVesko") << "the title is not touched";
        return FALSE;
    });
}

TEST(WndAccessibleTest, AScreenReaderIsToldOnlyOfTheTextsThatChanged) {
    struct Step {
        const char* name;
        const char* description;
        bool nameTold;
        bool descriptionTold;
    };
    const Step steps[] = {
        {"title", "", false, false},  // as the window was
        {"clock", "12:00", true, true},    {"clock", "12:00", false, false},
        {"clock", "12:01", false, true},   {"OrbanelVesko", "12:01", true, false},
        {"OrbanelVesko", "", false, true},
    };
    CWnd wnd;
    RunTestApp([&](CWinApp&) {
        Create(wnd, "title");
        QWindow& window = *WindowOf(wnd.GetSafeHwnd());
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + " / " + step.description);
            const WndAccessibleChanges told =
                SetWndAccessibleText(window, step.name, step.description);
            EXPECT_EQ(told.name, step.nameTold);
            EXPECT_EQ(told.description, step.descriptionTold);
        }
        return FALSE;
    });
}

}  // namespace
