#include "platform/shell/open_file_name.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/platform/window/qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr char kFilter[] =
    "Excel files(*.xls)\0*.xls\0"
    "Execute files(*.exe)\0*.exe\0"
    "All files(*.*)\0*.*\0";

// Opens the chooser as the clock does, on `file`, and lets `use` work it.
BOOL Choose(std::string& file, std::function<void(QFileDialog&)> use) {
    BOOL chosen = FALSE;
    RunTestApp([&](CWinApp&) {
        const std::string title = "OrbanelVeskoの設定したいファイルを選択して下さい";
        OPENFILENAMEA ofn;
        ofn.lStructSize = sizeof(OPENFILENAMEA);
        ofn.lpstrFilter = kFilter;
        ofn.lpstrFile = &file;
        ofn.lpstrTitle = title.c_str();
        ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        ofn.lpstrDefExt = "xls";
        WhenModalOpens([&](QWidget& modal) { use(static_cast<QFileDialog&>(modal)); });
        chosen = GetOpenFileNameA(&ofn);
        return FALSE;
    });
    return chosen;
}

QLineEdit& NameBox(QFileDialog& chooser) {
    return *chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types a name and presses Open; a refusal's warning is read and closed.
void TypeAndOpen(QFileDialog& chooser, const QString& name, QString* warning = nullptr) {
    NameBox(chooser).setText(name);
    WhenModalOpens(
        [warning](QWidget& box) {
            if (warning) *warning = static_cast<QMessageBox&>(box).text();
            static_cast<QMessageBox&>(box).accept();
        },
        Not(chooser));
    static_cast<QDialog&>(chooser).accept();  // the Open button
}

// The names the chooser lists in its folder, once it has read the folder.
QStringList Listed(QFileDialog& chooser, int atLeast) {
    auto* view = chooser.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    const QDeadlineTimer deadline(5000);
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            names += view->model()->index(row, 0, root).data().toString();
        }
    } while (names.size() < atLeast && !deadline.hasExpired());
    names.sort();
    return names;
}

class OpenFileNameTest : public testing::Test {
  protected:
    OpenFileNameTest() {
        std::filesystem::create_directory("sub");
        for (const char* name : {"report.xls", "tool", "notes.txt", "sub/other.xls"}) {
            TempFolder::WriteFile(name, "x");
        }
    }
    std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }

    TempFolder folder_;
};

TEST_F(OpenFileNameTest, ShowsTheTitleAndTheFiltersAsGiven) {
    std::string file;
    QString title;
    QStringList shownFilters;
    int selected = -1;
    QStringList spreadsheets;
    QStringList everything;
    const BOOL chosen = Choose(file, [&](QFileDialog& chooser) {
        title = chooser.windowTitle();
        auto* types = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i) shownFilters += types->itemText(i);
        selected = types->currentIndex();
        spreadsheets = Listed(chooser, 2);
        chooser.selectNameFilter(chooser.nameFilters().value(2));
        everything = Listed(chooser, 4);
        chooser.reject();
    });
    EXPECT_FALSE(chosen);
    EXPECT_EQ(file, "") << "cancelling keeps the path";
    EXPECT_EQ(title.toStdString(), "OrbanelVeskoの設定したいファイルを選択して下さい");
    EXPECT_EQ(shownFilters,
              (QStringList{"Excel files(*.xls)", "Execute files(*.exe)", "All files(*.*)"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(spreadsheets, (QStringList{"report.xls", "sub"}));
    // As on Windows, "*.*" lists names without a dot too.
    EXPECT_EQ(everything, (QStringList{"notes.txt", "report.xls", "sub", "tool"}));
}

TEST_F(OpenFileNameTest, TypedNamesTakeTheDefaultExtensionUnlessTheyExistAsTyped) {
    struct Case {
        const char* name;
        QString typed;
        std::string chosen;  // empty: refused, the chooser stays open
    };
    const Case cases[] = {
        {"dotless name of a spreadsheet", "report", "report.xls"},
        {"full name", "report.xls", "report.xls"},
        {"dotless file that exists", "tool", "tool"},
        {"other extension", "notes.txt", "notes.txt"},
        {"in a subfolder", "sub/other", "sub/other.xls"},
        {"missing", "missing", ""},
        {"missing with extension", "notes.xls", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        QString warning;
        bool stayedOpen = false;
        const BOOL chosen = Choose(file, [&](QFileDialog& chooser) {
            TypeAndOpen(chooser, c.typed, &warning);
            stayedOpen = chooser.isVisible();
            if (stayedOpen) chooser.reject();
        });
        if (c.chosen.empty()) {
            EXPECT_FALSE(chosen);
            EXPECT_TRUE(stayedOpen);
            EXPECT_FALSE(warning.isEmpty()) << "the chooser says why";
            EXPECT_EQ(file, "");
        } else {
            EXPECT_TRUE(chosen);
            EXPECT_EQ(file, Path(c.chosen));
            EXPECT_TRUE(warning.isEmpty());
        }
    }
}

TEST_F(OpenFileNameTest, StartsAtTheLastChosenFileAndNeverMovesTheWorkingFolder) {
    std::string file = Path("sub/other.xls");
    QString startFolder;
    QString startName;
    const BOOL chosen = Choose(file, [&](QFileDialog& chooser) {
        startFolder = chooser.directory().absolutePath();
        startName = NameBox(chooser).text();
        TypeAndOpen(chooser, startName);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(startFolder.toStdString(), Path("sub"));
    EXPECT_EQ(startName.toStdString(), "other.xls");
    EXPECT_EQ(file, Path("sub/other.xls"));
    EXPECT_EQ(QDir::currentPath().toStdString(), folder_.path());
}

TEST_F(OpenFileNameTest, PathsComeBackAsTheFileSystemHasThem) {
    std::string deep = "deep";
    for (int i = 0; i < 6; ++i) deep += "/" + std::string(50, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    const std::string longName = deep + "/report.xls";
    TempFolder::WriteFile(longName, "x");
    ASSERT_GT(Path(longName).size(), 260U);
    // Names that code page 932 has, and names that it lacks.
    std::filesystem::create_directory("josé");
    for (const char* name : {"表計算.xls", "café.xls", "naïve", "josé/予定.xls"}) {
        TempFolder::WriteFile(name, "x");
    }

    for (const std::string& name : {longName, std::string("表計算.xls"), std::string("café.xls"),
                                    std::string("naïve"), std::string("josé/予定.xls")}) {
        SCOPED_TRACE(name);
        std::string file;
        const BOOL chosen = Choose(file, [&](QFileDialog& chooser) {
            TypeAndOpen(chooser, QString::fromStdString(Path(name)));
        });
        EXPECT_TRUE(chosen);
        EXPECT_EQ(file, Path(name));
    }

    // The chooser starts at such a path too.
    std::string file = Path("josé/予定.xls");
    QString startFolder;
    Choose(file, [&](QFileDialog& chooser) {
        startFolder = chooser.directory().absolutePath();
        chooser.reject();
    });
    EXPECT_EQ(startFolder.toStdString(), Path("josé"));
}

}  // namespace
