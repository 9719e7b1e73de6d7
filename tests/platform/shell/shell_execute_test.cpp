#include "platform/shell/shell_execute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/platform/window/qt_test_app.h"
#include "tests/support/temp_folder.h"

namespace {

// Opens the file from a running program, as the clock does.
INT_PTR Open(const std::string& file) {
    INT_PTR result = 0;
    RunTestApp([&](CWinApp&) {
        result = reinterpret_cast<INT_PTR>(
            ShellExecuteA(nullptr, nullptr, file.c_str(), nullptr, nullptr, 1));
        return FALSE;
    });
    return result;
}

// Waits up to five seconds for a started program to write `name`, and reads
// it. The programs write what they tell under another name and rename it, or
// only create the file empty, so a file that is there is there whole.
std::string WaitForFile(const std::string& name) {
    for (int i = 0; i < 500 && !std::filesystem::exists(name); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return TempFolder::ReadFile(name);
}

void WriteProgram(const std::string& name, const std::string& text) {
    TempFolder::WriteFile(name, text);
    chmod(name.c_str(), 0755);
}

// A desktop of its own: spreadsheets (*.xls) and desktop entries open in a
// program that writes the arguments it was given to "opened", one a line;
// nothing else has an application.
class ShellExecuteTest : public testing::Test {
  protected:
    ShellExecuteTest() {
        const std::string root = folder_.path() + "/desktop";
        std::filesystem::create_directories(root + "/data/applications");
        std::filesystem::create_directories(root + "/config");
        std::filesystem::create_symlink("/usr/share/mime", root + "/data/mime");
        WriteProgram(root + "/marker", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + folder_.path() +
                                           "/opened.tmp\nmv " + folder_.path() + "/opened.tmp " +
                                           folder_.path() + "/opened\n");
        TempFolder::WriteFile(
            root + "/data/applications/orbanel-marker.desktop",
            "[Desktop Entry]\nType=Application\nName=Marker\nExec=" + root +
                "/marker %f\nMimeType=application/vnd.ms-excel;application/x-desktop;\n");
        TempFolder::WriteFile(root + "/config/mimeapps.list",
                              "[Default Applications]\n"
                              "application/vnd.ms-excel=orbanel-marker.desktop\n"
                              "application/x-desktop=orbanel-marker.desktop\n");
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root + "/config").c_str(), 1);
    }

    TempFolder folder_;
};

TEST_F(ShellExecuteTest, DocumentsOpenInTheirApplicationWithTheirPathAsItIs) {
    const char* names[] = {
        "report.xls", "my report.xls", "it's \"quoted\".xls", "$(touch pwned).xls",
        "-rf.xls",    "a;b|c&d.xls",   "表計算.xls",          "café.xls",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::filesystem::remove("opened");
        TempFolder::WriteFile(name, "x");
        EXPECT_GT(Open(name), 32);
        EXPECT_EQ(WaitForFile("opened"), folder_.path() + "/" + name + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists("pwned")) << "no name is ever run as a command";
}

TEST_F(ShellExecuteTest, ProgramsStartWithTheirPathAsTheOnlyArgument) {
    // "na?ve" beside "naïve": a name that went through CP932 would start it.
    WriteProgram("na?ve", "#!/bin/sh\ntouch wrong\n");
    for (const char* name : {"run me", "-x", "$(touch pwned)", "設定", "naïve"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove("opened");
        WriteProgram(
            name,
            "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$0\" > opened.tmp\nmv opened.tmp opened\n");
        EXPECT_GT(Open(name), 32);
        EXPECT_EQ(WaitForFile("opened"), "0 " + folder_.path() + "/" + name + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("wrong"));
}

// Only a file that may be executed and starts as a program runs; any other
// opens in its application, whatever its mode bits.
TEST_F(ShellExecuteTest, OnlyProgramsRun) {
    const std::string elf = TempFolder::ReadFile("/bin/true");
    ASSERT_EQ(elf.substr(0, 4),
              "\x7F"
              "ELF");
    const std::string script = "#!/bin/sh\ntouch ran\n";
    struct Case {
        const char* name;
        std::string contents;
        mode_t mode;
        bool runs;
    };
    const Case cases[] = {
        {"elf.xls", elf, 0755, true},
        {"script.xls", script, 0755, true},
        {"exec-bit document.xls", "a spreadsheet\n", 0755, false},
        {"document.xls", "a spreadsheet\n", 0644, false},
        {"script without the exec bit.xls", script, 0644, false},
        {"entry.desktop", script + "[Desktop Entry]\nType=Application\nExec=touch ran\n", 0755,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("opened");
        std::filesystem::remove("ran");
        TempFolder::WriteFile(c.name, c.contents);
        chmod(c.name, c.mode);
        EXPECT_GT(Open(c.name), 32);
        if (c.runs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_FALSE(std::filesystem::exists("opened")) << "run, not opened";
            if (c.contents == script) {
                EXPECT_EQ(WaitForFile("ran"), "");
            }
        } else {
            EXPECT_EQ(WaitForFile("opened"), folder_.path() + "/" + c.name + "\n");
            EXPECT_FALSE(std::filesystem::exists("ran"));
        }
    }
}

TEST_F(ShellExecuteTest, FailuresAreKnownAtOnce) {
    TempFolder::WriteFile("blob.zzz", std::string("\x00\x01\x02\xFF\xFE", 5));
    TempFolder::WriteFile("plain.sh", "#!/bin/sh\ntouch ran\n");
    WriteProgram("broken",
                 "\x7F"
                 "ELF but nothing of a program\n");
    struct Case {
        const char* name;
        INT_PTR result;
    };
    const Case cases[] = {
        {"missing.xls", ERROR_FILE_NOT_FOUND},
        {"blob.zzz", SE_ERR_NOASSOC},
        {"plain.sh", SE_ERR_NOASSOC},
        {"broken", SE_ERR_ACCESSDENIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Open(c.name), c.result);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists("ran")) << "a file that may not be executed is not run";
}

}  // namespace
