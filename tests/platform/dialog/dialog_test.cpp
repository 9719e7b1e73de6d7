#include "platform/dialog/dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog/dialog_units.h"
#include "platform/dialog/edit_box_labels.h"
#include "tests/platform/dialog/dialog_driver.h"
#include "tests/platform/dialog/dialog_test_rc.h"
#include "tests/platform/window/qt_test_app.h"
#include "tests/support/scoped_env.h"

namespace {

// A dialog that exchanges three numbers and a radio group, and records the
// commands it is sent.
class ProbeDlg : public CDialog {
  public:
    explicit ProbeDlg(UINT id = kProbeDialog) : CDialog(id) {}

    int first = 0;
    int second = 0;
    int choice = 0;
    int third = 0;
    std::vector<UINT> commands;
    std::vector<UINT> sysCommands;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kFirst, first);
        DDX_Text(pDX, kSecond, second);
        DDX_Radio(pDX, kRadioA, choice);
        DDX_Text(pDX, kThird, third);
    }
    BOOL OnCommand(UINT nID) override {
        commands.push_back(nID);
        return CDialog::OnCommand(nID);
    }
    void OnSysCommand(UINT nID, LPARAM lParam) override {
        sysCommands.push_back(nID);
        CDialog::OnSysCommand(nID, lParam);
    }
};

std::string ProgramName() {
    return std::filesystem::read_symlink("/proc/self/exe").stem().string();
}

TEST(ScanDialogInteger, ReadsTheIntegerThatTheTextBeginsWith) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"0", 0},
        {"200", 200},
        {"-5", -5},
        {"+7", 7},
        {"  42", 42},
        {"\t\r\n9", 9},
        {"12abc", 12},
        {"12 34", 12},
        {"007", 7},
        {"4294967297", 1},  // wraps to 32 bits, as every decimal of the programs does
        {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        int value = -99;
        EXPECT_TRUE(ScanDialogInteger(c.text, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(ScanDialogInteger, RefusesTextWithoutALeadingIntegerAndKeepsTheValue) {
    for (const std::string text : {"", "   ", "abc", "a12", "-", "+", "- 5", "--5", "\x82\x4f"}) {
        SCOPED_TRACE("text \"" + text + "\"");
        int value = 31;
        EXPECT_FALSE(ScanDialogInteger(text, value));
        EXPECT_EQ(value, 31);
    }
}

TEST(MapDialogRect, RoundsPositionAndSizeToTheNearestPixel) {
    struct Case {
        const char* name;
        int x, y, cx, cy;
        DialogBaseUnits units;
        CRect pixels;
    };
    const Case cases[] = {
        {"whole units", 4, 8, 40, 16, {6, 12}, {6, 12, 66, 36}},
        {"quarters round to the nearest", 93, 18, 40, 14, {7, 13}, {163, 29, 233, 52}},
        {"halves round up", 2, 4, 2, 4, {7, 13}, {4, 7, 8, 14}},
        {"negative rounds away from zero", -2, -4, 2, 4, {7, 13}, {-4, -7, 0, 0}},
        {"empty", 10, 10, 0, 0, {7, 13}, {18, 16, 18, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRect r = MapDialogRect(c.x, c.y, c.cx, c.cy, c.units);
        EXPECT_EQ(r.left, c.pixels.left);
        EXPECT_EQ(r.top, c.pixels.top);
        EXPECT_EQ(r.right, c.pixels.right);
        EXPECT_EQ(r.bottom, c.pixels.bottom);
    }
}

TEST(EditBoxLabels, PairTheTextsAndBoxesThatFollowEachOther) {
    using enum DialogItemKind;
    struct Case {
        const char* name;
        std::vector<DialogItemKind> kinds;
        std::vector<std::pair<std::size_t, std::size_t>> pairs;  // text, box
    };
    const Case cases[] = {
        {"a text before a box", {Static, Edit}, {{0, 1}}},
        {"texts in a column before as many boxes",
         {Static, Static, Static, Edit, Edit, Edit},
         {{0, 3}, {1, 4}, {2, 5}}},
        {"the nearest of several texts", {Static, Static, Edit}, {{1, 2}}},
        {"only the first of several boxes", {Static, Edit, Edit}, {{0, 1}}},
        {"one pair after another", {Static, Edit, PushButton, Static, Edit}, {{0, 1}, {3, 4}}},
        {"another control in between", {Static, AutoRadioButton, Edit}, {}},
        {"a group box in between", {Static, GroupBox, Edit}, {}},
        {"a text after its box", {Edit, Static}, {}},
        {"no boxes", {Static, PushButton}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DialogItem> items;
        for (DialogItemKind kind : c.kinds) items.push_back({kind, 1, "", 0, 0, 1, 1});
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (const EditBoxLabel& label : EditBoxLabels(items)) {
            pairs.emplace_back(label.label, label.editBox);
        }
        EXPECT_EQ(pairs, c.pairs);
    }
}

// The templates are laid out for these: 9-point IPAPGothic at 96 dots per inch
// is 12 pixels, 13 high, its Latin letters 7 wide on average.
TEST(DialogTest, JapaneseDialogFontStandsInAsIPAPGothic) {
    RunTestApp([](CWinApp&) {
        const DialogBaseUnits units = MeasureDialogBaseUnits("MS UI Gothic", 9);
        EXPECT_EQ(units.cx, 7);
        EXPECT_EQ(units.cy, 13);
        return FALSE;
    });
}

TEST(DialogTest, ControlsStandWhereTheTemplatePlacesThemAndLongTextsWiden) {
    ProbeDlg dlg;
    RunDialog(dlg, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().size(), QSize(350, 195));  // 200 × 120 units
        EXPECT_EQ(d.dialog().windowTitle(), "probe");
        EXPECT_EQ(d.Control(kSecond).geometry(), QRect(88, 49, 70, 23));
        EXPECT_EQ(d.Control(kButton).geometry(), QRect(245, 16, 88, 23));
        EXPECT_EQ(d.Control(kButton).property("text").toString(), "Button");

        // The long text keeps its place and height, and shows whole.
        const QLabel* found = nullptr;
        for (const QLabel* label : d.dialog().findChildren<QLabel*>()) {
            if (label->text() == "A text much longer than its box") found = label;
        }
        ASSERT_NE(found, nullptr);
        const QLabel& longText = *found;
        EXPECT_EQ(longText.pos(), QPoint(18, 146));
        EXPECT_EQ(longText.height(), 13);
        EXPECT_GT(longText.width(), 35);
        EXPECT_GE(longText.width(), longText.sizeHint().width());
    });
}

TEST(DialogTest, OpeningExchangesTowardTheControlsAndFocusesTheFirstTabStop) {
    ProbeDlg dlg;
    dlg.first = 12;
    dlg.second = -3;
    dlg.choice = 2;
    RunDialog(dlg, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kFirst), "12");
        EXPECT_EQ(d.Text(kSecond), "-3");
        EXPECT_EQ(d.Text(kThird), "0");
        EXPECT_FALSE(d.IsChecked(kRadioA));
        EXPECT_FALSE(d.IsChecked(kRadioB));
        EXPECT_TRUE(d.IsChecked(kRadioC));
        EXPECT_EQ(d.FocusedId(), kButton);
    });
}

// Each radio group is one stop, at its checked button or, with none checked,
// its first.
TEST(DialogTest, TabVisitsTheTabStopsInTemplateOrder) {
    ProbeDlg dlg;
    RunDialog(dlg, [](DialogDriver& d) {
        std::vector<int> visited = {d.FocusedId()};
        for (int i = 0; i < 6; ++i) {
            d.Key(Qt::Key_Tab);
            visited.push_back(d.FocusedId());
        }
        EXPECT_EQ(visited, (std::vector<int>{kButton, kFirst, kSecond, kRadioA, kOtherRadio, kThird,
                                             kButton}));
        d.Key(Qt::Key_Backtab);
        d.Key(Qt::Key_Backtab);
        d.Key(Qt::Key_Backtab);
        EXPECT_EQ(d.FocusedId(), kRadioA);
    });
}

// From the button, where the dialog opens, past the two boxes.
void TabToTheFirstRadioGroup(DialogDriver& d) {
    for (int i = 0; i < 3; ++i) d.Key(Qt::Key_Tab);
}

TEST(DialogTest, ArrowKeysMoveTheChoiceRoundTheGroupAndTabLeavesIt) {
    struct Step {
        int key;
        int chosen;
    };
    // B is checked at first; the static text between A and B is passed over.
    const Step steps[] = {{Qt::Key_Down, kRadioC},
                          {Qt::Key_Right, kRadioA},
                          {Qt::Key_Right, kRadioB},
                          {Qt::Key_Up, kRadioA},
                          {Qt::Key_Left, kRadioC}};
    ProbeDlg dlg;
    dlg.choice = 1;
    RunDialog(dlg, [&](DialogDriver& d) {
        TabToTheFirstRadioGroup(d);
        ASSERT_EQ(d.FocusedId(), kRadioB);
        for (const Step& step : steps) {
            SCOPED_TRACE("key " + std::to_string(step.key));
            d.Key(step.key);
            EXPECT_EQ(d.FocusedId(), step.chosen);
            for (int id : {kRadioA, kRadioB, kRadioC})
                EXPECT_EQ(d.IsChecked(id), id == step.chosen);
            EXPECT_FALSE(d.IsChecked(kOtherRadio));
        }
        d.Key(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedId(), kOtherRadio);
        d.Key(Qt::Key_Backtab);
        EXPECT_EQ(d.FocusedId(), kRadioC);
        EXPECT_TRUE(dlg.UpdateData(TRUE));
    });
    EXPECT_EQ(dlg.choice, 2);
}

TEST(DialogTest, WithNoButtonCheckedTheGroupsStopIsItsFirstAndAnArrowChooses) {
    ProbeDlg dlg;
    dlg.choice = 5;
    RunDialog(dlg, [&](DialogDriver& d) {
        TabToTheFirstRadioGroup(d);
        ASSERT_EQ(d.FocusedId(), kRadioA);
        EXPECT_FALSE(d.IsChecked(kRadioA));
        d.Key(Qt::Key_Down);
        EXPECT_EQ(d.FocusedId(), kRadioB);
        EXPECT_TRUE(d.IsChecked(kRadioB));
        // A single button's group has nowhere to go.
        d.Key(Qt::Key_Tab);
        d.Key(Qt::Key_Down);
        EXPECT_EQ(d.FocusedId(), kOtherRadio);
        EXPECT_FALSE(d.IsChecked(kOtherRadio));
    });
}

TEST(DialogTest, RadioButtonNumbersRunOverTheGroupOnly) {
    struct Case {
        int choice;
        bool a, b, c;
    };
    // The static text inside the group is not counted; the radio button after
    // the next group start belongs to another group.
    const Case cases[] = {
        {0, true, false, false},  {1, false, true, false},  {2, false, false, true},
        {3, false, false, false}, {5, false, false, false}, {-1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.choice));
        ProbeDlg dlg;
        dlg.choice = c.choice;
        RunDialog(dlg, [&](DialogDriver& d) {
            EXPECT_EQ(d.IsChecked(kRadioA), c.a);
            EXPECT_EQ(d.IsChecked(kRadioB), c.b);
            EXPECT_EQ(d.IsChecked(kRadioC), c.c);
            d.Click(kOtherRadio);
            EXPECT_EQ(d.IsChecked(kRadioA), c.a);
            EXPECT_TRUE(dlg.UpdateData(TRUE));
        });
        EXPECT_EQ(dlg.choice, c.a ? 0 : c.b ? 1 : c.c ? 2 : -1);
    }
}

TEST(DialogTest, ClickingARadioButtonClearsTheOthersOfItsGroup) {
    ProbeDlg dlg;
    RunDialog(dlg, [&](DialogDriver& d) {
        d.Click(kRadioC);
        EXPECT_FALSE(d.IsChecked(kRadioA));
        EXPECT_TRUE(d.IsChecked(kRadioC));
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(dlg.choice, 2);
    });
}

TEST(DialogTest, ABoxWithoutAnIntegerStopsTheExchangeThere) {
    ProbeDlg dlg;
    dlg.third = 77;
    BOOL updated = TRUE;
    RunDialog(dlg, [&](DialogDriver& d) {
        d.Type(kFirst, "40");
        d.Type(kSecond, "x9");
        d.Click(kRadioB);
        d.Type(kThird, "5");
        updated = dlg.UpdateData(TRUE);

        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].text, "整数を入力してください。");
        EXPECT_EQ(d.boxes[0].caption, ProgramName());
        EXPECT_TRUE(d.boxes[0].HasIcon());
        EXPECT_EQ(d.FocusedId(), kSecond);
        EXPECT_TRUE(d.HasSelectedAll(kSecond));
    });
    EXPECT_FALSE(updated);
    EXPECT_EQ(dlg.first, 40);
    EXPECT_EQ(dlg.second, 0);
    EXPECT_EQ(dlg.choice, 0);
    EXPECT_EQ(dlg.third, 77);
}

// The warning is the platform's own, worded as the platform words it in the
// user's language: Japanese wherever the programs' own texts are shown.
TEST(DialogTest, TheIntegerWarningReadsInTheLanguageInUse) {
    struct Case {
        const char* locale;
        const char* warning;
    };
    const Case cases[] = {
        {"C.UTF-8", "整数を入力してください。"},
        {"ja_JP.UTF-8", "整数を入力してください。"},
        {"en_US.UTF-8", "Please enter an integer."},
        {"de_DE.UTF-8", "Please enter an integer."},  // no catalogue of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const ScopedDesktopLanguage language(c.locale);
        ProbeDlg dlg;
        std::vector<std::string> texts;
        RunDialog(dlg, [&](DialogDriver& d) {
            d.Type(kFirst, "x");
            dlg.UpdateData(TRUE);
            for (const auto& box : d.boxes) texts.push_back(box.text);
        });
        EXPECT_EQ(texts, std::vector<std::string>{c.warning});
    }
}

TEST(DialogTest, EnterInAnEditBoxSendsOkWhichClosesAfterTheExchange) {
    ProbeDlg dlg;
    const INT_PTR result = RunDialog(dlg, [](DialogDriver& d) {
        d.Type(kSecond, "8");
        d.Key(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.commands, std::vector<UINT>{IDOK});
    EXPECT_EQ(dlg.second, 8);
}

TEST(DialogTest, EnterOnARadioButtonSendsOk) {
    ProbeDlg dlg;
    const INT_PTR result = RunDialog(dlg, [](DialogDriver& d) {
        d.Click(kRadioB);
        EXPECT_EQ(d.FocusedId(), kRadioB);
        d.Key(Qt::Key_Enter);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.choice, 1);
}

TEST(DialogTest, EnterWithABoxWithoutAnIntegerKeepsTheDialogOpen) {
    ProbeDlg dlg;
    bool stillOpen = false;
    const INT_PTR result = RunDialog(dlg, [&](DialogDriver& d) {
        d.Type(kFirst, "none");
        d.Key(Qt::Key_Return);
        stillOpen = d.dialog().isVisible();
        EXPECT_EQ(d.boxes.size(), 1u);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, IDCANCEL);
}

TEST(DialogTest, EnterPressesTheFocusedPushButton) {
    ProbeDlg dlg;
    RunDialog(dlg, [](DialogDriver& d) {
        ASSERT_EQ(d.FocusedId(), kButton);
        d.Key(Qt::Key_Return);
        EXPECT_TRUE(d.dialog().isVisible());
    });
    EXPECT_EQ(dlg.commands, (std::vector<UINT>{kButton, IDCANCEL}));
}

TEST(DialogTest, EnterOutsideAPushButtonSendsTheDefaultButtonsCommand) {
    ProbeDlg dlg(kDefaultButtonDialog);
    RunDialog(dlg, [](DialogDriver& d) {
        ASSERT_EQ(d.FocusedId(), kFirst);
        d.Key(Qt::Key_Return);
    });
    EXPECT_EQ(dlg.commands, (std::vector<UINT>{kButton, IDCANCEL}));
}

TEST(DialogTest, EscapeCancelsWithoutAnExchange) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SCOPED_TRACE(modifiers == Qt::ShiftModifier ? "shift" : "plain");
        ProbeDlg dlg;
        bool closed = false;
        const INT_PTR result = RunDialog(dlg, [&](DialogDriver& d) {
            d.Type(kFirst, "55");
            d.Key(Qt::Key_Escape, modifiers);
            closed = !d.dialog().isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dlg.commands, std::vector<UINT>{IDCANCEL});
        EXPECT_EQ(dlg.first, 0);
    }
}

TEST(DialogTest, TheCloseBoxIsTheSystemCommandCloseWhichCancels) {
    ProbeDlg dlg;
    const INT_PTR result = RunDialog(dlg, [](DialogDriver& d) { d.dialog().close(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.sysCommands, std::vector<UINT>{SC_CLOSE});
    EXPECT_EQ(dlg.commands, std::vector<UINT>{IDCANCEL});
}

TEST(DialogTest, ARightClickOnAFreeSpotOpensTheSystemMenu) {
    ProbeDlg dlg;
    RunDialog(dlg, [&](DialogDriver& d) {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 0x0040, "&Probe...");

        d.RightClickAndChoose(QPoint(200, 30), "&Probe...");
        EXPECT_EQ(d.menuEntries, (std::vector<std::string>{"閉じる(&C)", "-", "&Probe..."}));
        EXPECT_EQ(dlg.sysCommands, std::vector<UINT>{0x0040});

        // A button is no free spot.
        d.RightClickAndChoose(d.Control(kButton).geometry().center(), "&Probe...");
        EXPECT_TRUE(d.menuEntries.empty());

        d.RightClickAndChoose(QPoint(200, 30), "閉じる(&C)");
    });
    EXPECT_EQ(dlg.sysCommands, (std::vector<UINT>{0x0040, SC_CLOSE}));
    EXPECT_EQ(dlg.commands, std::vector<UINT>{IDCANCEL});
}

// Unseen: screen readers hear each box by the text before it.
TEST(DialogTest, EditBoxesAreNamedByTheTextBeforeThem) {
    ProbeDlg dlg;
    RunDialog(dlg, [](DialogDriver& d) {
        EXPECT_EQ(d.AccessibleName(kFirst), "First");
        EXPECT_EQ(d.AccessibleLabels(kFirst), std::vector<std::string>{"First"});
        EXPECT_EQ(d.AccessibleName(kSecond), "Second");
        EXPECT_EQ(d.AccessibleLabels(kSecond), std::vector<std::string>{"Second"});
        // A radio button stands between the last text and this box.
        EXPECT_EQ(d.AccessibleName(kThird), "");
        EXPECT_TRUE(d.AccessibleLabels(kThird).empty());
        // Buttons keep their own texts.
        EXPECT_EQ(d.AccessibleName(kButton), "Button");
        EXPECT_EQ(d.AccessibleName(kRadioB), "B");
        EXPECT_TRUE(d.AccessibleLabels(kRadioB).empty());
    });
}

// The keys of the system menu and of context menus, pressed on a push button:
// each opens the system menu, and none presses the button.
TEST(DialogTest, AltSpaceAndShiftF10OpenTheSystemMenu) {
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        int key;
    } keys[] = {{"Alt+Space", Qt::AltModifier, Qt::Key_Space},
                {"Shift+F10", Qt::ShiftModifier, Qt::Key_F10}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        ProbeDlg dlg;
        RunDialog(dlg, [&](DialogDriver& d) {
            dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0040, "&Probe...");
            ASSERT_EQ(d.FocusedId(), kButton);
            d.KeyAndChoose(key.key, key.modifiers, "&Probe...");
            EXPECT_EQ(d.menuEntries, (std::vector<std::string>{"閉じる(&C)", "&Probe..."}));
            EXPECT_EQ(dlg.sysCommands, std::vector<UINT>{0x0040});
            EXPECT_TRUE(dlg.commands.empty());
        });
    }
}

// What the window system sends for the Menu key: a context-menu request made
// by keyboard, which Qt hands to the focused control.
TEST(DialogTest, AKeyboardMenuRequestOnAButtonOpensTheSystemMenu) {
    ProbeDlg dlg;
    RunDialog(dlg, [&](DialogDriver& d) {
        d.ChooseFromMenu(
            [&] {
                QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                          d.dialog().mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(d.dialog().windowHandle(), &request);
            },
            "閉じる(&C)");
        EXPECT_EQ(d.menuEntries, std::vector<std::string>{"閉じる(&C)"});
    });
    EXPECT_EQ(dlg.sysCommands, std::vector<UINT>{SC_CLOSE});
    EXPECT_EQ(dlg.commands, std::vector<UINT>{IDCANCEL});
}

// In an edit box Shift+F10 opens the box's own menu, as a right click there
// does; Alt+Space is the system menu's wherever the focus is.
TEST(DialogTest, InAnEditBoxShiftF10OpensItsOwnMenu) {
    ProbeDlg dlg;
    RunDialog(dlg, [&](DialogDriver& d) {
        d.Type(kFirst, "12");
        d.KeyAndChoose(Qt::Key_F10, Qt::ShiftModifier, "none");
        EXPECT_FALSE(d.menuEntries.empty());
        EXPECT_EQ(std::count(d.menuEntries.begin(), d.menuEntries.end(), "閉じる(&C)"), 0);

        d.KeyAndChoose(Qt::Key_Space, Qt::AltModifier, "none");
        EXPECT_EQ(d.menuEntries, std::vector<std::string>{"閉じる(&C)"});
        EXPECT_EQ(d.Text(kFirst), "12");
    });
    EXPECT_TRUE(dlg.sysCommands.empty());
}

TEST(DialogTest, RevertingTheSystemMenuIsRefusedAndKeepsTheAppendedEntries) {
    ProbeDlg dlg;
    RunDialog(dlg, [&](DialogDriver& d) {
        dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0040, "Probe");
        EXPECT_EQ(dlg.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(dlg.GetSystemMenu(FALSE)->entries().size(), 2u);
        d.Key(Qt::Key_Escape);
    });
}

TEST(DialogTest, AMissingTemplateRunsNothing) {
    ProbeDlg dlg(999);
    INT_PTR result = 0;
    RunTestApp([&](CWinApp&) {
        result = dlg.DoModal();
        return FALSE;
    });
    EXPECT_EQ(result, -1);
}

}  // namespace
