#include "clock/window/clock_wnd.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "platform/window/wnd_widget.h"
#include "tests/platform/shell/seen_box.h"
#include "tests/platform/window/qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace {

// The clock window with its handlers in reach of the tests.
class TestClockWnd : public CClockWnd {
  public:
    using CClockWnd::OnTimer;
};

QWindow& Window(CWnd& wnd) {
    return *WindowOf(wnd.GetSafeHwnd());
}

std::string Title(CWnd& wnd) {
    return Window(wnd).title().toStdString();
}

void RightClick(CWnd& wnd, QPoint at) {
    QWindow& window = Window(wnd);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

// Notes what the box titled `caption` shows, and answers it with OK or Cancel.
void AnswerBox(const char* caption, bool ok, SeenBox& seen) {
    WhenModalOpens(
        [ok, &seen](QWidget& modal) {
            auto& box = static_cast<QMessageBox&>(modal);
            seen = Look(box);
            box.button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        },
        Titled(caption));
}

const char kChooserTitle[] = "OrbanelVeskoの設定したいファイルを選択して下さい";

// Notes the name the chooser starts with, then chooses `name` (nothing for
// an empty name: cancels).
void UseChooser(const QString& name, QString& startName) {
    WhenModalOpens(
        [&startName, name](QWidget& modal) {
            auto* nameBox = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            startName = nameBox->text();
            nameBox->setText(name);
            if (name.isEmpty()) {
                static_cast<QDialog&>(modal).reject();
            } else {
                static_cast<QDialog&>(modal).accept();
            }
        },
        Titled(kChooserTitle));
}

const char kInitialTitle[] = "OrbanelVesko １０分毎にタイトルバーを書き直しています";

class ClockWndTest : public testing::Test {
  protected:
    TempFolder folder_;
};

TEST_F(ClockWndTest, OpensHiddenWithItsTitleAtItsPlaceAndSize) {
    TestClockWnd wnd;
    RunTestApp([&](CWinApp&) {
        EXPECT_TRUE(wnd.CreateClockWindow());
        QWindow& window = Window(wnd);
        EXPECT_EQ(Title(wnd), kInitialTitle);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.framePosition(), QPoint(150, 100));
        // Until the window is framed, the outer size is the client size.
        EXPECT_EQ(window.size(), QSize(300, 440));
        return FALSE;
    });
}

TEST_F(ClockWndTest, ModeAndOpacityComeFromTheSettingsFile) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        double opacity;
        bool skeleton;
    };
    const Case cases[] = {
        {"no file", nullptr, 1.0, false},
        {"three colour lines", "0\r\n0\r\n0\r\n", 55 / 255.0, false},
        {"mist at 50", "0\r\n0\r\n0\r\n0\r\n50\r\n", 155 / 255.0, false},
        {"skeleton at 50", "0\r\n0\r\n0\r\n1\r\n50\r\n", 155 / 255.0, true},
        {"skeleton at 100", "0\r\n0\r\n0\r\n1\r\n100\r\n", 1.0, true},
        {"mode 2 is mist", "0\r\n0\r\n0\r\n2\r\n100\r\n", 1.0, false},
        {"mode -1 is mist", "0\r\n0\r\n0\r\n-1\r\n100\r\n", 1.0, false},
        {"transparency 101", "0\r\n0\r\n0\r\n0\r\n101\r\n", 1 / 255.0, false},
        {"transparency -28", "0\r\n0\r\n0\r\n0\r\n-28\r\n", 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(kColorSettingsFileName);
        if (c.file) TempFolder::WriteFile(kColorSettingsFileName, c.file);
        TestClockWnd wnd;
        RunTestApp([&](CWinApp&) {
            wnd.CreateClockWindow();
            QWindow& window = Window(wnd);
            EXPECT_DOUBLE_EQ(window.opacity(), c.opacity);
            wnd.UpdateWindow();  // one paint
            const QRegion shape = window.mask();
            if (c.skeleton) {
                // The face is drawn; the white margin left of it is not there.
                EXPECT_FALSE(shape.isEmpty());
                EXPECT_FALSE(shape.contains(QPoint(3, 250)));
                EXPECT_TRUE(QRect(0, 0, 300, 440).contains(shape.boundingRect()));
            } else {
                EXPECT_TRUE(shape.isEmpty());
            }
            return FALSE;
        });
    }
}

TEST_F(ClockWndTest, TheTitleTimerWritesItemOnesCountdownIntoTheTitle) {
    TestClockWnd wnd;
    std::vector<std::string> titles;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        TempFolder::WriteFile(kScheduleFileName, "Report\r\n1\r\n1\r\n2000\r\n01\r\n2\r\n");
        wnd.UpdateWindow();
        wnd.OnTimer(1);
        titles.push_back(Title(wnd));  // a repaint leaves the title alone
        wnd.OnTimer(2);
        titles.push_back(Title(wnd));
        // Without the file, item 1 as last read goes on.
        std::filesystem::remove(kScheduleFileName);
        wnd.OnTimer(2);
        titles.push_back(Title(wnd));
        TempFolder::WriteFile(kScheduleFileName, "Report\r\n1\r\n0\r\n2000\r\n1\r\n2\r\n");
        wnd.OnTimer(3);
        titles.push_back(Title(wnd));  // only timer 2 retitles
        wnd.OnTimer(2);
        titles.push_back(Title(wnd));
        return FALSE;
    });
    EXPECT_EQ(titles, (std::vector<std::string>{kInitialTitle, "01月2日は過ぎました・OrbanelVesko",
                                                "01月2日は過ぎました・OrbanelVesko",
                                                "01月2日は過ぎました・OrbanelVesko",
                                                "一番目の文字は非表示　OrbanelVesko"}));
    EXPECT_EQ(wnd.TitleText(), "一番目の文字は非表示　OrbanelVesko");
}

// What a screen reader finds follows what the face shows.
TEST_F(ClockWndTest, AScreenReaderFindsTheFacesWordsOfTheMinute) {
    TestClockWnd wnd;
    std::vector<QStringList> descriptions;
    QString name;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        TempFolder::WriteFile(kScheduleFileName, "Report\r\n1\r\n1\r\n2000\r\n01\r\n2\r\n");
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&Window(wnd));
        wnd.UpdateWindow();
        name = frame->text(QAccessible::Name);
        descriptions.push_back(frame->text(QAccessible::Description).split('\n'));
        TempFolder::WriteFile(kScheduleFileName, "Report\r\n1\r\n0\r\n2000\r\n01\r\n2\r\n");
        wnd.OnTimer(1);
        wnd.UpdateWindow();
        descriptions.push_back(frame->text(QAccessible::Description).split('\n'));
        return FALSE;
    });
    EXPECT_EQ(name, "OrbanelVesko");
    ASSERT_EQ(descriptions.size(), 2u);
    ASSERT_EQ(descriptions[0].size(), 4) << descriptions[0].join('|').toStdString();
    EXPECT_TRUE(descriptions[0][0].endsWith("曜日"));
    EXPECT_TRUE(descriptions[0][1].endsWith("分")) << "to the minute";
    EXPECT_TRUE(descriptions[0][2].endsWith("日"));
    EXPECT_EQ(descriptions[0][3], "01月2日 Reportは過ぎました");
    EXPECT_EQ(descriptions[1].size(), 3) << "the line switched off";
}

// The title that item 1's line on the face, `line` (none when empty), calls
// for: the same time left, or the same date passed, or the fixed text when
// the line is switched off.
std::string TitleForFaceLine(const std::string& line) {
    if (line.empty()) return "一番目の文字は非表示　OrbanelVesko";
    const std::string until = "まで ";
    if (const size_t left = line.find(until); left != std::string::npos) {
        return line.substr(left + until.size()) + "・OrbanelVesko";
    }
    // "01月2日 Reportは過ぎました": the date as written, without the label.
    return line.substr(0, line.find(' ')) + "は過ぎました・OrbanelVesko";
}

// A user edits item 1 while the clock runs: after the next repaint tick and
// the next title tick, the title says of item 1 what the face says.
TEST_F(ClockWndTest, AfterAnEditOfItemOneTheTitleAndTheFaceAgree) {
    struct Edit {
        const char* name;
        const char* schedule;  // nullptr: the file removed
        const char* label;     // the label the face's line shows; nullptr: no line
    };
    const Edit edits[] = {
        {"a date ahead", "Report\r\n1\r\n1\r\n2999\r\n7\r\n10\r\n", "Report"},
        {"the date moved", "Report\r\n1\r\n1\r\n2998\r\n03\r\n1\r\n", "Report"},
        {"a date passed", "Trip\r\n1\r\n1\r\n2000\r\n01\r\n2\r\n", "Trip"},
        {"the file gone: item 1 stays", nullptr, "Trip"},
        {"written again", "Meeting\r\n0\r\n1\r\n3000\r\n12\r\n31\r\n", "Meeting"},
        {"the line switched off", "Meeting\r\n1\r\n0\r\n3000\r\n12\r\n31\r\n", nullptr},
    };
    // What the face's description and the title said after each edit.
    std::vector<std::pair<QStringList, std::string>> seen;
    TestClockWnd wnd;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        wnd.UpdateWindow();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&Window(wnd));
        for (const Edit& edit : edits) {
            if (edit.schedule) {
                TempFolder::WriteFile(kScheduleFileName, edit.schedule);
            } else {
                std::filesystem::remove(kScheduleFileName);
            }
            wnd.OnTimer(1);
            wnd.UpdateWindow();
            wnd.OnTimer(2);
            seen.emplace_back(frame->text(QAccessible::Description).split('\n'), Title(wnd));
        }
        return FALSE;
    });
    ASSERT_EQ(seen.size(), std::size(edits));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Edit& edit = edits[i];
        const auto& [description, title] = seen[i];
        SCOPED_TRACE(edit.name);
        // Weekday, time and date, then item 1's line when it has one.
        ASSERT_EQ(description.size(), edit.label ? 4 : 3) << description.join('|').toStdString();
        const std::string line = edit.label ? description[3].toStdString() : "";
        if (edit.label) {
            EXPECT_NE(line.find(edit.label), std::string::npos) << line;
        }
        EXPECT_EQ(title, TitleForFaceLine(line)) << line;
    }
}

// Control characters written into the schedule (here a terminal's title
// sequence, a screen clear and a carriage return) reach neither the title,
// which tools that list windows print to terminals, nor a screen reader:
// each shows as U+FFFD.
TEST_F(ClockWndTest, ControlCharactersOfTheScheduleReachNeitherTitleNorScreenReader) {
    TestClockWnd wnd;
    std::string title;
    QString description;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        TempFolder::WriteFile(kScheduleFileName,
                              "Re\rport\r\n1\r\n1\r\n2000\r\n1\x1b]0;pwned\x07\r\n2\x1b[2J\r\n");
        wnd.UpdateWindow();
        wnd.OnTimer(2);
        title = Title(wnd);
        description = QAccessible::queryAccessibleInterface(&Window(wnd))
                          ->text(QAccessible::Description)
                          .split('\n')
                          .last();
        return FALSE;
    });
    EXPECT_EQ(title, "1�]0;pwned�月2�[2J日は過ぎました・OrbanelVesko");
    EXPECT_EQ(description.toStdString(), "1�]0;pwned�月2�[2J日 Re�portは過ぎました");
}

// An editor that empties the schedule and writes it again a moment later:
// the title keeps item 1 meanwhile and reads again at the next repaint ticks.
TEST_F(ClockWndTest, TheTitleLooksAgainAtAScheduleCaughtMidRewrite) {
    const std::string schedule = "Report\r\n1\r\n1\r\n2000\r\n01\r\n2\r\n";
    const std::string passed = "01月2日は過ぎました・OrbanelVesko";
    const std::string hidden = "一番目の文字は非表示　OrbanelVesko";
    TestClockWnd wnd;
    std::vector<std::string> titles;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        TempFolder::WriteFile(kScheduleFileName, schedule);
        wnd.OnTimer(2);
        titles.push_back(Title(wnd));
        TempFolder::WriteFile(kScheduleFileName, "");
        wnd.OnTimer(2);
        titles.push_back(Title(wnd));  // item 1 as it was
        TempFolder::WriteFile(kScheduleFileName, "Other\r\n1\r\n1\r\n2000\r\n03\r\n4\r\n");
        wnd.OnTimer(1);
        titles.push_back(Title(wnd));  // written again: taken at the next second
        TempFolder::WriteFile(kScheduleFileName, schedule);
        wnd.OnTimer(1);
        titles.push_back(Title(wnd));  // and from then on only every ten minutes

        // A file that stays empty is taken as it is after a few seconds.
        TempFolder::WriteFile(kScheduleFileName, schedule);
        wnd.OnTimer(2);
        TempFolder::WriteFile(kScheduleFileName, "");
        for (int second = 0; second < 10; ++second) {
            if (second == 0)
                wnd.OnTimer(2);
            else
                wnd.OnTimer(1);
            titles.push_back(Title(wnd));
        }
        return FALSE;
    });
    const std::string rewritten = "03月4日は過ぎました・OrbanelVesko";
    std::vector<std::string> expected = {passed, passed, rewritten, rewritten};
    // The tick and four more looks keep the title; the fifth look settles.
    for (int second = 0; second < 5; ++second) expected.push_back(passed);
    for (int second = 5; second < 10; ++second) expected.push_back(hidden);
    EXPECT_EQ(titles, expected);
}

TEST_F(ClockWndTest, ClosingAsksAndOnlyOkEndsTheClock) {
    TestClockWnd wnd;
    SeenBox cancelled;
    SeenBox confirmed;
    bool aliveAfterCancel = false;
    const int exitCode = RunTestApp([&](CWinApp& app) {
        wnd.CreateClockWindow();
        wnd.ShowWindow(SW_SHOW);
        app.m_pMainWnd = &wnd;
        QTimer::singleShot(0, [&] {
            AnswerBox("終了確認", false, cancelled);
            Window(wnd).close();
            aliveAfterCancel = wnd.GetSafeHwnd() != nullptr && Window(wnd).isVisible();
            AnswerBox("終了確認", true, confirmed);
            Window(wnd).close();
        });
        return TRUE;
    });
    EXPECT_NE(exitCode, kHungExitCode);
    EXPECT_TRUE(aliveAfterCancel);
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    for (const SeenBox* box : {&cancelled, &confirmed}) {
        EXPECT_EQ(box->caption, "終了確認");
        EXPECT_EQ(box->text,
                  "OrbanelVeskoを終了しますか？（設定ファイルの呼び出しは黄針の上で右クリック）");
        EXPECT_EQ(box->buttons.size(), 2U);
        EXPECT_EQ(box->icon, QMessageBox::Question);
    }
}

TEST_F(ClockWndTest, ARightClickAsksBeforeTheChooserOpens) {
    TestClockWnd wnd;
    SeenBox cancelled;
    SeenBox confirmed;
    QString startName = QStringLiteral("not opened");
    bool chooserAfterCancel = false;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        wnd.ShowWindow(SW_SHOW);
        AnswerBox("確認", false, cancelled);
        RightClick(wnd, {10, 400});
        chooserAfterCancel = QApplication::activeModalWidget() != nullptr;
        AnswerBox("確認", true, confirmed);
        UseChooser(QString(), startName);
        RightClick(wnd, {150, 250});
        return FALSE;
    });
    EXPECT_FALSE(chooserAfterCancel);
    for (const SeenBox* box : {&cancelled, &confirmed}) {
        EXPECT_EQ(box->caption, "確認");
        EXPECT_EQ(box->text, "OrbanelVeskoの設定ファイルを開きます");
        EXPECT_EQ(box->buttons.size(), 2U);
        EXPECT_EQ(box->icon, QMessageBox::Question);
    }
    EXPECT_EQ(startName, QString()) << "the first chooser starts with no name";
}

TEST_F(ClockWndTest, AFileThatCannotBeOpenedShowsTheFailureBox) {
    // A desktop where nothing has an application.
    std::filesystem::create_directories("desktop");
    std::filesystem::create_symlink("/usr/share/mime", "desktop/mime");
    const std::string desktop = folder_.path() + "/desktop";
    setenv("XDG_DATA_HOME", desktop.c_str(), 1);
    setenv("XDG_DATA_DIRS", desktop.c_str(), 1);
    setenv("XDG_CONFIG_HOME", desktop.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", desktop.c_str(), 1);
    TempFolder::WriteFile("blob.zzz", std::string("\x00\x01\xFF", 3));

    TestClockWnd wnd;
    SeenBox confirmation;
    SeenBox failure;
    SeenBox secondConfirmation;
    SeenBox secondFailure;
    QString firstStart;
    QString secondStart;
    RunTestApp([&](CWinApp&) {
        wnd.CreateClockWindow();
        wnd.ShowWindow(SW_SHOW);
        AnswerBox("確認", true, confirmation);
        UseChooser(QStringLiteral("blob.zzz"), firstStart);
        AnswerBox("失敗", true, failure);
        RightClick(wnd, {150, 250});
        AnswerBox("確認", true, secondConfirmation);
        UseChooser(QStringLiteral("blob.zzz"), secondStart);
        AnswerBox("失敗", true, secondFailure);
        RightClick(wnd, {150, 250});
        return FALSE;
    });
    EXPECT_EQ(failure.text, "実行に失敗しました");
    EXPECT_EQ(failure.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(failure.icon, QMessageBox::NoIcon);
    EXPECT_EQ(secondStart, QStringLiteral("blob.zzz")) << "the chooser opens on the last file";
    EXPECT_EQ(secondFailure.text, "実行に失敗しました");
}

}  // namespace
