#include "platform/shell/message_box.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/window/wnd.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/shell/seen_box.h"
#include "tests/platform/window/qt_test_app.h"

namespace {

// How a user answers an open box.
enum class Answer { kOk, kCancel, kEscape };

void Press(QMessageBox& box, Answer answer) {
    if (answer == Answer::kEscape) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
    } else {
        box.button(answer == Answer::kOk ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    }
}

// Shows a box through a running program and answers it.
int ShowAndAnswer(HWND owner, const std::string& text, const std::string& caption, UINT type,
                  Answer answer, SeenBox& seen) {
    WhenModalOpens([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        seen = Look(box);
        Press(box, answer);
    });
    return MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

TEST(MessageBoxTest, ShowsTextsButtonsAndIconAndReturnsTheAnswer) {
    struct Case {
        const char* name;
        UINT type;
        Answer answer;
        std::vector<std::string> buttons;
        QMessageBox::Icon icon;
        int result;
    };
    const Case cases[] = {
        {"ok cancel question, OK",
         MB_OKCANCEL | MB_ICONQUESTION,
         Answer::kOk,
         {"OK", "キャンセル"},
         QMessageBox::Question,
         IDOK},
        {"ok cancel question, Cancel",
         MB_OKCANCEL | MB_ICONQUESTION,
         Answer::kCancel,
         {"OK", "キャンセル"},
         QMessageBox::Question,
         IDCANCEL},
        {"ok cancel, Escape",
         MB_OKCANCEL,
         Answer::kEscape,
         {"OK", "キャンセル"},
         QMessageBox::NoIcon,
         IDCANCEL},
        {"ok only, OK", MB_OK, Answer::kOk, {"OK"}, QMessageBox::NoIcon, IDOK},
        {"ok only, Escape", MB_OK, Answer::kEscape, {"OK"}, QMessageBox::NoIcon, IDOK},
        {"exclamation",
         MB_OK | MB_ICONEXCLAMATION,
         Answer::kOk,
         {"OK"},
         QMessageBox::Warning,
         IDOK},
        {"hand", MB_OK | MB_ICONHAND, Answer::kOk, {"OK"}, QMessageBox::Critical, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenBox seen;
        int result = 0;
        RunTestApp([&](CWinApp&) {
            result = ShowAndAnswer(nullptr, "実行に<b>失敗</b>しました", "終了確認", c.type,
                                   c.answer, seen);
            return FALSE;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(seen.caption, "終了確認");
        EXPECT_EQ(seen.text, "実行に<b>失敗</b>しました");
        // The buttons read as on a Japanese desktop, in the platform's order.
        std::vector<std::string> buttons = seen.buttons;
        std::sort(buttons.begin(), buttons.end());
        std::vector<std::string> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(seen.icon, c.icon);
    }
}

TEST(MessageBoxTest, IsOwnedByTheGivenWindow) {
    CWnd window;
    SeenBox seen;
    RunTestApp([&](CWinApp&) {
        window.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr);
        ShowAndAnswer(window.GetSafeHwnd(), "text", "caption", MB_OK, Answer::kOk, seen);
        EXPECT_EQ(seen.owner, WindowOf(window.GetSafeHwnd()));
        return FALSE;
    });
    EXPECT_NE(seen.owner, nullptr);
    EXPECT_EQ(seen.modality, Qt::WindowModal) << "the owner takes no input meanwhile";
}

}  // namespace
