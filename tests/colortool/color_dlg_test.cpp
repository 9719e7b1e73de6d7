#include "colortool/color_dlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "colortool/resource.h"
#include "tests/platform/dialog/dialog_driver.h"
#include "tests/support/file_kinds.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kFile[] = "orbanelcolor.ini";

// A right click here hits no control.
const QPoint kFreeSpot(20, 300);

std::string ProgramName() {
    return std::filesystem::read_symlink("/proc/self/exe").stem().string();
}

bool FileExists() {
    return std::filesystem::exists(kFile);
}

ColorSettings FileSettings() {
    ColorSettings settings{-9, -9, -9, -9, -9};
    EXPECT_TRUE(ReadColorSettings(settings));
    return settings;
}

void WriteSettings(const ColorSettings& settings) {
    std::string error;
    ASSERT_TRUE(WriteColorSettings(settings, error)) << error;
}

std::vector<std::string> BoxTexts(const DialogDriver& d) {
    std::vector<std::string> texts;
    for (const SeenBox& box : d.boxes) texts.push_back(box.text);
    return texts;
}

void TypeAll(DialogDriver& d, const char* red, const char* green, const char* blue,
             const char* transparency) {
    d.Type(IDC_RED, red);
    d.Type(IDC_GREEN, green);
    d.Type(IDC_BLUE, blue);
    d.Type(IDC_TRANSPARENCY, transparency);
}

// Runs the colour dialog, made as the program makes it, once Qt has started.
INT_PTR RunColorDlg(const std::function<void(DialogDriver&)>& steps) {
    std::optional<CColorDlg> dlg;
    return RunDialog([&]() -> CDialog& { return dlg.emplace(); }, steps);
}

class ColorDlgTest : public ::testing::Test {
  protected:
    TempFolder folder_;
};

TEST_F(ColorDlgTest, OpensWithZerosAndMistWhateverTheFileHolds) {
    WriteSettings({200, 100, 50, 1, 80});
    RunColorDlg([](DialogDriver& d) {
        EXPECT_EQ(d.dialog().windowTitle(), "orbanelcolor");
        EXPECT_FALSE(d.dialog().windowIcon().isNull());
        for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE, IDC_TRANSPARENCY}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(d.Text(id), "0");
        }
        EXPECT_TRUE(d.IsChecked(IDC_MODE_MIST));
        EXPECT_FALSE(d.IsChecked(IDC_MODE_SKELETON));
        EXPECT_EQ(d.FocusedId(), IDCANCEL);
    });
}

TEST_F(ColorDlgTest, ControlsFollowTheTemplateAndShowTheirTextsWhole) {
    RunColorDlg([](DialogDriver& d) {
        EXPECT_EQ(d.dialog().size(), QSize(560, 325));  // 320 × 200 units
        struct Expected {
            int id;
            const char* text;
            QPoint pos;
        };
        const Expected buttons[] = {
            {IDCANCEL, "キャンセル", {460, 205}},
            {IDC_SAVE, "上書き保存", {460, 158}},
            {IDC_RECALL, "以前の設定を呼び出す", {408, 102}},
            {IDC_MODE_MIST, "霧：ゴースト", {65, 180}},
            {IDC_MODE_SKELETON, "スケルトン", {226, 180}},
        };
        for (const Expected& e : buttons) {
            SCOPED_TRACE(e.text);
            const QWidget& control = d.Control(e.id);
            EXPECT_EQ(control.property("text").toString().toStdString(), e.text);
            EXPECT_EQ(control.pos(), e.pos);
            EXPECT_GE(control.width(), control.sizeHint().width());
        }
        EXPECT_EQ(d.Control(IDCANCEL).size(), QSize(88, 26));
        EXPECT_EQ(d.Control(IDC_RED).geometry(), QRect(163, 29, 70, 23));
        EXPECT_EQ(d.Control(IDC_TRANSPARENCY).geometry(), QRect(161, 249, 70, 23));

        const std::vector<QString> labels = {"赤の輝度0～255", "緑の輝度0～255", "青の輝度0～255",
                                             "透明度0～100"};
        for (const QString& text : labels) {
            SCOPED_TRACE(text.toStdString());
            const QLabel* label = nullptr;
            for (const QLabel* l : d.dialog().findChildren<QLabel*>()) {
                if (l->text() == text) label = l;
            }
            ASSERT_NE(label, nullptr);
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
        }
        const auto groups = d.dialog().findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups[0]->title(), "表示形式");
        EXPECT_EQ(groups[0]->geometry(), QRect(40, 156, 341, 65));

        // Apart from the group box around the mode buttons, no two controls meet.
        std::vector<QWidget*> controls;
        for (QWidget* child : d.dialog().findChildren<QWidget*>()) {
            if (DialogItemId(child) != 0 && !qobject_cast<QGroupBox*>(child)) {
                controls.push_back(child);
            }
        }
        EXPECT_EQ(controls.size(), 13u);
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->property("text").toString().toStdString() << " and "
                    << controls[j]->property("text").toString().toStdString();
            }
            if (qobject_cast<QRadioButton*>(controls[i])) {
                EXPECT_TRUE(groups[0]->geometry().contains(controls[i]->geometry()));
            }
        }
    });
}

// Unseen on screen: a screen reader hears each box by its label, and the
// buttons by their own texts.
TEST_F(ColorDlgTest, ScreenReadersHearEachBoxByItsLabel) {
    RunColorDlg([](DialogDriver& d) {
        const std::pair<int, std::string> boxes[] = {{IDC_RED, "赤の輝度0～255"},
                                                     {IDC_GREEN, "緑の輝度0～255"},
                                                     {IDC_BLUE, "青の輝度0～255"},
                                                     {IDC_TRANSPARENCY, "透明度0～100"}};
        for (const auto& [id, label] : boxes) {
            SCOPED_TRACE(label);
            EXPECT_EQ(d.AccessibleName(id), label);
            EXPECT_EQ(d.AccessibleLabels(id), std::vector<std::string>{label});
        }
        EXPECT_EQ(d.AccessibleName(IDC_SAVE), "上書き保存");
        EXPECT_EQ(d.AccessibleName(IDC_MODE_SKELETON), "スケルトン");
    });
}

// The mode buttons are one stop, at the checked one.
TEST_F(ColorDlgTest, TabVisitsButtonsThenBoxesInTemplateOrder) {
    RunColorDlg([](DialogDriver& d) {
        std::vector<int> visited = {d.FocusedId()};
        for (int i = 0; i < 8; ++i) {
            d.Key(Qt::Key_Tab);
            visited.push_back(d.FocusedId());
        }
        EXPECT_EQ(visited, (std::vector<int>{IDCANCEL, IDC_SAVE, IDC_RECALL, IDC_RED, IDC_GREEN,
                                             IDC_BLUE, IDC_MODE_MIST, IDC_TRANSPARENCY, IDCANCEL}));
    });
}

TEST_F(ColorDlgTest, SaveConfirmsTheColourThenWritesEveryValueAsTyped) {
    bool writtenBeforeTheBoxClosed = true;
    RunColorDlg([&](DialogDriver& d) {
        TypeAll(d, "200", "100", "50", "80");
        d.Click(IDC_MODE_SKELETON);
        d.onBox = [&](const SeenBox&) { writtenBeforeTheBoxClosed = FileExists(); };
        d.Click(IDC_SAVE);

        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].text, "目盛りの輝度は赤が200、緑が100、青が50です。");
        EXPECT_EQ(d.boxes[0].caption, ProgramName());
        EXPECT_FALSE(d.boxes[0].HasIcon());
        EXPECT_TRUE(d.dialog().isVisible());
    });
    EXPECT_FALSE(writtenBeforeTheBoxClosed);
    EXPECT_EQ(FileSettings(), (ColorSettings{200, 100, 50, 1, 80}));
}

TEST_F(ColorDlgTest, SaveRightAfterStartWritesZeros) {
    RunColorDlg([](DialogDriver& d) {
        d.Click(IDC_SAVE);
        EXPECT_EQ(BoxTexts(d), std::vector<std::string>{"目盛りの輝度は赤が0、緑が0、青が0です。"});
    });
    EXPECT_EQ(FileSettings(), (ColorSettings{0, 0, 0, 0, 0}));
}

TEST_F(ColorDlgTest, ValuesOutsideTheLabelsRangesAreSavedAsTyped) {
    RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "300", " 7", "-1", "-5");
        d.Click(IDC_SAVE);
        EXPECT_EQ(BoxTexts(d),
                  std::vector<std::string>{"目盛りの輝度は赤が300、緑が7、青が-1です。"});
    });
    EXPECT_EQ(FileSettings(), (ColorSettings{300, 7, -1, 0, -5}));
}

TEST_F(ColorDlgTest, TwelveFollowedByLettersIsTwelve) {
    RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "1", "12abc", "3", "4");
        d.Click(IDC_SAVE);
        EXPECT_EQ(BoxTexts(d),
                  std::vector<std::string>{"目盛りの輝度は赤が1、緑が12、青が3です。"});
    });
    EXPECT_EQ(FileSettings(), (ColorSettings{1, 12, 3, 0, 4}));
}

// Saving the values that stand before the exchange stopped would overwrite the
// file with stale ones (zeros right after start), so the save stops there.
TEST_F(ColorDlgTest, LettersInTheRedBoxStopTheSaveAtTheWarning) {
    WriteSettings({9, 8, 7, 1, 6});
    const std::string before = TempFolder::ReadFile(kFile);
    RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "abc", "100", "50", "80");
        d.Click(IDC_SAVE);

        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].text, "整数を入力してください。");
        EXPECT_EQ(d.boxes[0].caption, ProgramName());
        EXPECT_TRUE(d.boxes[0].HasIcon());
        EXPECT_EQ(d.FocusedId(), IDC_RED);
        EXPECT_TRUE(d.HasSelectedAll(IDC_RED));
        EXPECT_TRUE(d.dialog().isVisible());
    });
    EXPECT_EQ(TempFolder::ReadFile(kFile), before);
}

TEST_F(ColorDlgTest, RecallShowsTheFileValuesOverWhatWasTyped) {
    WriteSettings({200, 100, 50, 1, 80});
    RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "1", "2", "3", "4");
        d.Click(IDC_RECALL);
        EXPECT_EQ(d.Text(IDC_RED), "200");
        EXPECT_EQ(d.Text(IDC_GREEN), "100");
        EXPECT_EQ(d.Text(IDC_BLUE), "50");
        EXPECT_EQ(d.Text(IDC_TRANSPARENCY), "80");
        EXPECT_FALSE(d.IsChecked(IDC_MODE_MIST));
        EXPECT_TRUE(d.IsChecked(IDC_MODE_SKELETON));
        EXPECT_TRUE(d.boxes.empty());
    });
}

TEST_F(ColorDlgTest, RecallWithoutAFileChangesNothingAndShowsNothing) {
    RunColorDlg([](DialogDriver& d) {
        d.Type(IDC_RED, "7");
        d.Click(IDC_MODE_SKELETON);
        d.Click(IDC_RECALL);
        EXPECT_EQ(d.Text(IDC_RED), "7");
        EXPECT_TRUE(d.IsChecked(IDC_MODE_SKELETON));
        EXPECT_TRUE(d.boxes.empty());
    });
    EXPECT_FALSE(FileExists());
}

TEST_F(ColorDlgTest, RecallFromWhatIsNotARegularFileChangesNothingAndShowsNothing) {
    // (An unreadable file needs a user other than root; the reader's own
    // tests have it.)
    for (const FileKindCase& c : UnusableFileKinds()) {
        if (c.kind == FileKind::kUnreadable) continue;
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(kFile);
        PlaceFile(c.kind, kFile, "200\r\n100\r\n50\r\n1\r\n80\r\n");
        RunColorDlg([](DialogDriver& d) {
            d.Type(IDC_RED, "7");
            d.Click(IDC_RECALL);
            EXPECT_EQ(d.Text(IDC_RED), "7");
            EXPECT_TRUE(d.IsChecked(IDC_MODE_MIST));
            EXPECT_TRUE(d.boxes.empty());
        });
    }
}

TEST_F(ColorDlgTest, RecalledModeFiveClearsBothButtonsAndSavesMinusOne) {
    TempFolder::WriteFile(kFile, "10\r\n20\r\n30\r\n5\r\n40\r\n");
    RunColorDlg([](DialogDriver& d) {
        d.Click(IDC_RECALL);
        EXPECT_FALSE(d.IsChecked(IDC_MODE_MIST));
        EXPECT_FALSE(d.IsChecked(IDC_MODE_SKELETON));
        d.Click(IDC_SAVE);
    });
    EXPECT_EQ(FileSettings(), (ColorSettings{10, 20, 30, -1, 40}));
    EXPECT_EQ(TempFolder::ReadFile(kFile).substr(0, 17), "10\r\n20\r\n30\r\n-1\r\n4");
}

// The user must learn that the settings were not saved; the old file stays.
TEST_F(ColorDlgTest, ASaveThatCannotWriteNamesTheFileAndTheReasonAfterTheConfirmation) {
    std::filesystem::create_directory(kFile);
    RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "200", "100", "50", "80");
        d.Click(IDC_SAVE);
        ASSERT_EQ(d.boxes.size(), 2u);
        EXPECT_EQ(d.boxes[0].text, "目盛りの輝度は赤が200、緑が100、青が50です。");
        EXPECT_EQ(d.boxes[1].text, "orbanelcolor.ini に書き込めませんでした。\nIs a directory");
        EXPECT_EQ(d.boxes[1].caption, ProgramName());
        EXPECT_TRUE(d.boxes[1].HasIcon());
    });
    EXPECT_TRUE(std::filesystem::is_directory(kFile));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(ColorDlgTest, EnterInAnEditBoxClosesWithoutWriting) {
    const INT_PTR result = RunColorDlg([](DialogDriver& d) {
        TypeAll(d, "200", "100", "50", "80");
        d.Type(IDC_GREEN, "90");
        d.Key(Qt::Key_Return);
        EXPECT_TRUE(d.boxes.empty());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(FileExists());
}

TEST_F(ColorDlgTest, EnterWithLettersInABoxWarnsAndStaysOpen) {
    bool stillOpen = false;
    RunColorDlg([&](DialogDriver& d) {
        d.Type(IDC_BLUE, "blue");
        d.Key(Qt::Key_Return);
        stillOpen = d.dialog().isVisible();
        EXPECT_EQ(BoxTexts(d), std::vector<std::string>{"整数を入力してください。"});
        EXPECT_EQ(d.FocusedId(), IDC_BLUE);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(FileExists());
}

TEST_F(ColorDlgTest, EnterOnAButtonPressesIt) {
    WriteSettings({200, 100, 50, 1, 80});
    RunColorDlg([](DialogDriver& d) {
        d.Key(Qt::Key_Tab);
        d.Key(Qt::Key_Tab);
        ASSERT_EQ(d.FocusedId(), IDC_RECALL);
        d.Key(Qt::Key_Return);
        EXPECT_EQ(d.Text(IDC_RED), "200");
        EXPECT_TRUE(d.dialog().isVisible());
    });
}

TEST_F(ColorDlgTest, EscapeTheCancelButtonAndTheCloseBoxEndWithoutWriting) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> close;
    };
    const Case cases[] = {
        {"Escape", [](DialogDriver& d) { d.Key(Qt::Key_Escape); }},
        {"cancel button", [](DialogDriver& d) { d.Click(IDCANCEL); }},
        {"close box", [](DialogDriver& d) { d.dialog().close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        const INT_PTR result = RunColorDlg([&](DialogDriver& d) {
            TypeAll(d, "200", "100", "50", "80");
            c.close(d);
            closed = !d.dialog().isVisible();
            EXPECT_TRUE(d.boxes.empty());
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(FileExists());
    }
}

TEST_F(ColorDlgTest, TheSystemMenuEndsWithTheAboutEntryWhichOpensTheAboutBox) {
    std::string title;
    std::vector<std::string> texts;
    bool hasIcon = false;
    bool backToTheDialog = false;
    RunColorDlg([&](DialogDriver& d) {
        d.WhenDialogOpens([&](QWidget& about) {
            title = about.windowTitle().toStdString();
            for (const QLabel* label : about.findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) texts.push_back(label->text().toStdString());
                if (!label->pixmap().isNull()) hasIcon = true;
            }
            for (QAbstractButton* button : about.findChildren<QAbstractButton*>()) {
                if (button->text() == "OK") button->click();
            }
        });
        d.RightClickAndChoose(kFreeSpot, "バージョン情報 orbanelcolor(&A)...");
        EXPECT_EQ(d.menuEntries, (std::vector<std::string>{"閉じる(&C)", "-",
                                                           "バージョン情報 orbanelcolor(&A)..."}));
        backToTheDialog = d.dialog().isVisible();
    });
    EXPECT_EQ(title, "バージョン情報 orbanelcolor");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "orbanelcolor Version 1.0");
    EXPECT_FALSE(texts[1].empty());
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(backToTheDialog);
}

}  // namespace
