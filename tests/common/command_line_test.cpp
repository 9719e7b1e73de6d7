#include "common/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr ProgramInfo kProgram{"orbanel", "1.2.3", "What it does.\n"};

// A stream whose text the test can read once it is closed.
class Captured {
  public:
    Captured() : file_(open_memstream(&buffer_, &size_)) {}
    ~Captured() {
        if (file_) std::fclose(file_);
        std::free(buffer_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;
    std::FILE* file() const { return file_; }
    std::string Text() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        return std::string(buffer_, size_);
    }

  private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    std::FILE* file_;
};

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    bool userFolder;
    const char* out;  // what standard output begins with
    const char* err;  // all of standard error
};

class ReadCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLineTest, AnswersOrGoesOn) {
    const CommandLineCase& row = GetParam();
    std::vector<const char*> argv{"orbanel"};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    Captured out, err;
    const CommandLine result = ReadCommandLine(static_cast<int>(argv.size()), argv.data(), kProgram,
                                               out.file(), err.file());
    EXPECT_EQ(result.exitCode, row.exitCode);
    EXPECT_EQ(result.userFolder, row.userFolder);
    EXPECT_EQ(out.Text().substr(0, std::string(row.out).size()), row.out);
    EXPECT_EQ(err.Text(), row.err);
}

std::string UsageError(const char* argument, const char* what = "unknown argument") {
    return std::string("orbanel: ") + what + " '" + argument +
           "'; usage: orbanel [--user-folder] [--help] [--version] [-display DISPLAY] "
           "[-geometry GEOMETRY]\n";
}

const std::string kUnknownOption = UsageError("--colour");
const std::string kWord = UsageError("file.txt");
const std::string kLateUnknown = UsageError("-x");
const std::string kNoDisplayValue = UsageError("-display", "no value for");
const std::string kUnknownJoined = UsageError("-display=:1");

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLineTest,
    testing::Values(
        CommandLineCase{"None", {}, std::nullopt, false, "", ""},
        CommandLineCase{"UserFolder", {"--user-folder"}, std::nullopt, true, "", ""},
        CommandLineCase{"Version", {"--version"}, 0, false, "orbanel 1.2.3\n", ""},
        CommandLineCase{"Help", {"--help"}, 0, false, "Usage: orbanel [--user-folder]", ""},
        CommandLineCase{"ShortHelp", {"-h"}, 0, false, "Usage: orbanel", ""},
        CommandLineCase{"HelpAfterUserFolder", {"--user-folder", "--help"}, 0, true, "Usage:", ""},
        CommandLineCase{"UnknownOption", {"--colour"}, 2, false, "", kUnknownOption.c_str()},
        // The X toolkit's options are left for the toolkit, values and all.
        CommandLineCase{"Display", {"-display", ":1"}, std::nullopt, false, "", ""},
        CommandLineCase{"Geometry", {"-geometry", "+520+330"}, std::nullopt, false, "", ""},
        CommandLineCase{"ToolkitOptionsAndOurs",
                        {"--display", ":1", "--user-folder", "-qwindowgeometry", "200x200",
                         "-platform", "xcb", "-reverse", "-style=fusion", "-name", "clock"},
                        std::nullopt,
                        true,
                        "",
                        ""},
        CommandLineCase{
            "AValueThatLooksLikeHelp", {"-title", "--help"}, std::nullopt, false, "", ""},
        CommandLineCase{"DisplayWithoutValue", {"-display"}, 2, false, "", kNoDisplayValue.c_str()},
        CommandLineCase{"DisplayJoined", {"-display=:1"}, 2, false, "", kUnknownJoined.c_str()},
        CommandLineCase{"Word", {"file.txt"}, 2, false, "", kWord.c_str()},
        CommandLineCase{
            "UnknownBeforeVersion", {"-x", "--version"}, 2, false, "", kLateUnknown.c_str()}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(ReadCommandLine, VersionLineIsTheWholeOutput) {
    const char* argv[] = {"orbanelcolor", "--version"};
    const ProgramInfo tool{"orbanelcolor", "4.5.6", ""};
    Captured out, err;
    ReadCommandLine(2, argv, tool, out.file(), err.file());
    EXPECT_EQ(out.Text(), "orbanelcolor 4.5.6\n");
}

TEST(PrintHelp, PutsEveryOptionsTextInOneColumnAfterTheUsageAndDescription) {
    const OptionHelp options[] = {{"--size WIDTHxHEIGHT", "the size\nin pixels"}, {"--x", "an x"}};
    Captured out;
    PrintHelp(kProgram, "[--size WIDTHxHEIGHT] [--x]", options, out.file());
    EXPECT_EQ(out.Text(),
              "Usage: orbanel [--size WIDTHxHEIGHT] [--x]\n"
              "What it does.\n"
              "\n"
              "Options:\n"
              "  --size WIDTHxHEIGHT  the size\n"
              "                       in pixels\n"
              "  --x                  an x\n"
              "  -h, --help           show this help and exit\n"
              "  --version            show the version and exit\n");
}

TEST(UserFolderPath, PrefersAnAbsoluteDataHomeAndFallsBackToHome) {
    struct Row {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Row rows[] = {
        {"/data", "/home/u", "/data/orbanel"},
        {nullptr, "/home/u", "/home/u/.local/share/orbanel"},
        {"", "/home/u", "/home/u/.local/share/orbanel"},
        {"relative/data", "/home/u", "/home/u/.local/share/orbanel"},
        {"/data", nullptr, "/data/orbanel"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"relative", "also-relative", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.xdgDataHome ? row.xdgDataHome : "(unset)") + " " +
                     (row.home ? row.home : "(unset)"));
        EXPECT_EQ(UserFolderPath(row.xdgDataHome, row.home).string(), row.expected);
    }
}

TEST(EnterUserFolder, MakesAPrivateFolderOnFirstStartAndEntersIt) {
    TempFolder temp;
    const std::string home = temp.path() + "/home";
    std::filesystem::create_directory(home);
    ScopedEnv noDataHome("XDG_DATA_HOME", nullptr);
    ScopedEnv homeEnv("HOME", home.c_str());
    Captured err;

    bool made = false;
    ASSERT_TRUE(EnterUserFolder(kProgram, err.file(), &made));
    EXPECT_TRUE(made);
    const std::string folder = home + "/.local/share/orbanel";
    EXPECT_EQ(std::filesystem::current_path(), folder);
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // A second start finds it and leaves its files and mode alone.
    TempFolder::WriteFile("orbanelcolor.ini", "1\r\n");
    chmod(folder.c_str(), 0750);
    std::filesystem::current_path(temp.path());
    ASSERT_TRUE(EnterUserFolder(kProgram, err.file(), &made));
    EXPECT_FALSE(made);
    EXPECT_EQ(TempFolder::ReadFile("orbanelcolor.ini"), "1\r\n");
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0750u);
    EXPECT_EQ(err.Text(), "");
}

TEST(EnterUserFolder, FailsWithOneLineWhenTheFolderCannotBeMade) {
    TempFolder temp;
    TempFolder::WriteFile("not-a-folder", "");
    ScopedEnv dataHome("XDG_DATA_HOME", (temp.path() + "/not-a-folder").c_str());
    Captured err;
    EXPECT_FALSE(EnterUserFolder(kProgram, err.file()));
    EXPECT_EQ(std::filesystem::current_path(), temp.path());
    const std::string text = err.Text();
    EXPECT_EQ(
        text.rfind("orbanel: cannot use the folder " + temp.path() + "/not-a-folder/orbanel: ", 0),
        0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

// The files there are the ones the programs read and the colour tool writes:
// a folder that someone else may write to is told of and left, as it is.
TEST(EnterUserFolder, RefusesAFolderThatOthersMayWriteTo) {
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;  // 0: the user running the test
        const char* reason;
    };
    const char* const writable =
        "others may write to it; make it yours alone (chmod 700) and check what it holds";
    const Case cases[] = {
        {"its group may write", 0770, 0, writable},
        {"everyone may write", 0703, 0, writable},
        {"shared as /tmp is", 01777, 0, writable},
        {"another user's", 0700, 4242, "it belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.owner != 0 && geteuid() != 0) {
            std::cout << "[          ] skipped as not root: " << c.name << "\n";
            continue;
        }
        TempFolder temp;
        const std::string folder = temp.path() + "/orbanel";
        std::filesystem::create_directory(folder);
        ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(chown(folder.c_str(), c.owner, c.owner), 0);
        }
        ScopedEnv dataHome("XDG_DATA_HOME", temp.path().c_str());
        Captured err;
        EXPECT_FALSE(EnterUserFolder(kProgram, err.file()));
        EXPECT_EQ(std::filesystem::current_path(), temp.path());
        EXPECT_EQ(err.Text(), "orbanel: cannot use the folder " + folder + ": " + c.reason + "\n");
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode) << "left as it is";
    }
}

TEST(EnterUserFolder, FailsWithoutAHomeAndSaysWhatIsWrongWithIt) {
    struct Case {
        const char* home;
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, "HOME is not set"}, Case{"", "HOME is empty"},
                          Case{"home/me", "HOME is not an absolute path: home/me"}}) {
        SCOPED_TRACE(c.reason);
        ScopedEnv noDataHome("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", c.home);
        Captured err;
        EXPECT_FALSE(EnterUserFolder(kProgram, err.file()));
        EXPECT_EQ(err.Text(),
                  std::string("orbanel: cannot find the per-user folder: ") + c.reason + "\n");
    }
}

}  // namespace
