#include "platform/window/wnd.h"

#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// What screen readers were told, as Qt hands it on: which object changed, and how.
std::vector<std::pair<const QObject*, QAccessible::Event>>& Told() {
    static std::vector<std::pair<const QObject*, QAccessible::Event>> told;
    return told;
}

void RecordTold(QAccessibleEvent* event) {
    Told().emplace_back(event->object(), event->type());
}

size_t TimesTold(const QObject* object, QAccessible::Event change) {
    return static_cast<size_t>(std::count(Told().begin(), Told().end(), std::pair(object, change)));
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
        const QWindow* window = WindowOf(wnd.GetSafeHwnd());
        // A screen reader listens, as it does when Qt's bridge finds one on
        // the accessibility bus.
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!bridge) {
            ADD_FAILURE() << "the platform has no accessibility";
            return FALSE;
        }
        const bool wasActive = bridge->isActive();
        bridge->setActive(true);
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordTold);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + " / " + step.description);
            Told().clear();
            wnd.SetAccessibleText(step.name, step.description);
            EXPECT_EQ(TimesTold(window, QAccessible::NameChanged), step.nameTold ? 1U : 0U);
            EXPECT_EQ(TimesTold(window, QAccessible::DescriptionChanged),
                      step.descriptionTold ? 1U : 0U);
        }
        QAccessible::installUpdateHandler(previous);
        bridge->setActive(wasActive);
        return FALSE;
    });
}

}  // namespace
