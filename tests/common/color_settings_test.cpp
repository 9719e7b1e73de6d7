#include "common/color_settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "common/line_reader.h"
#include "tests/support/file_kinds.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unicode_text.h"

namespace {

// The ten instruction lines as CP932 bytes, written out here rather than
// converted, so that a wrong code page table shows.
const char kInstructionLines[] =
    "\x82\xB1\x82\xEA\x82\xCD\x81uOrbanelVesko\x81v\x82\xCC\x95\xB6\x8E\x9A\x94\xD5\x82\xE2\x83"
    "f\x83W\x83^\x83\x8B\x8E\x9E\x8Cv\x95\x94\x95\xAA\x82\xCC\x90"
    "F\x82\xF0\x90\xDD\x92\xE8\x82\xB7\x82\xE9\x82\xBD\x82\xDF\x82\xCC\x83"
    "f\x81[\x83^\x82\xCC\x8BL\x98^\x8F\xEA\x8F\x8A\x82\xC5\x82\xB7\x81"
    "B\r\n"
    "\x82\xB1\x82\xB1\x82\xA9\x82\xE7\x89\xBA\x82\xCD\x83v\x83\x8D\x83O\x83\x89\x83\x80\x82\xC9\x82"
    "\xCD\x89"
    "e\x8B\xBF\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x82\xAA\x81"
    "A\x83}\x83j\x83\x85\x83"
    "A\x83\x8B\x82\xC6\x82\xB5\x82\xC4\x8D\xED\x8F\x9C\x82\xB5\x82\xC8\x82\xA2\x82\xB1\x82\xC6\x82"
    "\xF0\x82\xA8\x8A\xA9\x82\xDF\x82\xB5\x82\xDC\x82\xB7\x81"
    "B2005\x94N01\x8C\x8E"
    "30\x93\xFA\r\n"
    "\x88\xEA\x8Ds\x96\xDA\x81"
    "F\x90\xD4\x82\xCC\x8BP\x93x\x82\xC5\x82\xB7\x81"
    "B\x94\xBC\x8Ap\x81"
    "A0\x82\xA9\x82\xE7"
    "255\x82\xCC\x94\xCD\x88\xCD\x82\xC5\x8F\x91\x82\xA2\x82\xC4\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    "\x93\xF1\x8Ds\x96\xDA\x81"
    "F\x97\xCE\x82\xCC\x8BP\x93x\x82\xC5\x82\xB7\x81"
    "B\x94\xBC\x8Ap\x81"
    "A0\x82\xA9\x82\xE7"
    "255\x82\xCC\x94\xCD\x88\xCD\x82\xC5\x8F\x91\x82\xA2\x82\xC4\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    "\x8EO\x8Ds\x96\xDA\x81"
    "F\x90\xC2\x82\xCC\x8BP\x93x\x82\xC5\x82\xB7\x81"
    "B\x94\xBC\x8Ap\x81"
    "A0\x82\xA9\x82\xE7"
    "255\x82\xCC\x94\xCD\x88\xCD\x82\xC5\x8F\x91\x82\xA2\x82\xC4\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    "\x92\x8D\x88\xD3\x81@\x81@\x8F\x83\x94\x92(255,255,255)"
    "\x82\xC9\x82\xCD\x82\xB5\x82\xC8\x82\xA2\x82\xC5\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    "\x8El\x8Ds\x96\xDA\x81"
    "FOrbanel\x82\xCC\x95\x5C\x8E\xA6\x8C`"
    "\x8E\xAE\x82\xF0\x91I\x82\xF1\x82\xC5\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x81"
    "B1\x82\xDC\x82\xBD\x82\xCD"
    "0\x82\xC5\x82\xB7\x81"
    "B\r\n"
    "\x81u\x83X\x83P\x83\x8B\x83g\x83\x93Orbanel\x81v\x82\xF0\x8A\xF3\x96]\x82\xC8\x82\xE7"
    "1\x82\xF0\x81"
    "A\x81u\x96\xB6\x82\xCCOrbanel\x81v\x82\xF0\x8A\xF3\x96]\x82\xC8\x82\xE7"
    "0\x82\xF0\x93\xFC\x82\xEA\x82\xC4\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    "\x8C\xDC\x8Ds\x96\xDA\x81"
    "F\x93\xA7\x96\xBE\x93x\x82\xF0"
    "0\x82\xA9\x82\xE7"
    "100\x82\xDC\x82\xC5\x82\xCC\x8A\xD4\x82\xC5\x8Ew\x92\xE8\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82"
    "\xA2\x81"
    "B0\x82\xC5\x88\xEA\x94\xD4\x93\xA7\x96\xBE\x81i\x8A\xAE\x91S\x82\xC9\x82\xCD\x93\xA7\x96\xBE"
    "\x82\xC9\x82\xC8\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
    "B\x81j100\x82\xC5\x95s\x93\xA7\x96\xBE\x82\xC5\x82\xB7\x81"
    "B\r\n"
    "\x88\xEA\x8Ds\x96\xDA\x82\xA9\x82\xE7\x8EO\x8Ds\x96\xDA\x82\xCD\x82\xB1\x82\xCC\x83t\x83@\x83"
    "C\x83\x8B\x82\xF0\x8F\xE3\x8F\x91\x82\xAB\x95\xDB\x91\xB6\x82\xB7\x82\xE9\x82\xC6\x82\xB7\x82"
    "\xAE\x82\xC9\x94\xBD\x89"
    "f\x82\xB3\x82\xEA\x82\xDC\x82\xB7\x81"
    "B\x8El\x8Ds\x96\xDA\x82\xC6\x8C\xDC\x8Ds\x96\xDA\x82\xCC\x93\xE0\x97"
    "e\x82\xCD\x8DX\x82\xC9Orbanel\x82\xF0\x88\xEA\x93x\x95\xC2\x82\xB6\x81"
    "A\x8D\xC4\x8BN\x93\xAE\x82\xB5\x82\xBD\x82\xC6\x82\xAB\x82\xC9\x94\xBD\x89"
    "f\x82\xB3\x82\xEA\x82\xDC\x82\xB7\x81"
    "B\r\n";

TEST(ColorSettings, DerivedValuesKeepOnlyTheBitsTheyNeed) {
    struct Case {
        const char* name;
        ColorSettings settings;
        uint32_t dialColor;
        uint8_t alpha;
        bool skeleton;
    };
    const Case cases[] = {
        {"all zero", {0, 0, 0, 0, 0}, 0x000000, 55, false},
        {"red only", {255, 0, 0, 0, 0}, 0x0000FF, 55, false},
        {"256, -1, 300", {256, -1, 300, 0, 100}, 0x2CFF00, 255, false},
        {"transparency 101", {200, 100, 50, 1, 101}, 0x3264C8, 1, true},
        {"transparency -1", {0, 0, 0, 2, -1}, 0, 53, false},
        {"transparency -28", {0, 0, 0, -1, -28}, 0, 255, false},
        {"transparency 50", {0, 0, 0, 0, 50}, 0, 155, false},
        {"transparency 200", {0, 0, 0, 0, 200}, 0, 199, false},
        {"huge transparency wraps", {0, 0, 0, 0, 2147483647}, 0, 53, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DialColor(c.settings), c.dialColor);
        EXPECT_EQ(LayeredAlpha(c.settings), c.alpha);
        EXPECT_EQ(IsSkeleton(c.settings), c.skeleton);
    }
}

TEST(ColorSettings, MissingFileLeavesTheCallersValues) {
    TempFolder folder;
    ColorSettings settings{1, 2, 3, 0, 100};
    EXPECT_FALSE(ReadColorSettings(settings));
    EXPECT_EQ(settings, (ColorSettings{1, 2, 3, 0, 100}));
}

TEST(ColorSettings, WhatIsNotARegularFileReadsAsMissing) {
    for (const FileKindCase& c : UnusableFileKinds()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PlaceFile(c.kind, kColorSettingsFileName, "200\r\n100\r\n50\r\n1\r\n80\r\n");
        EXPECT_TRUE(CheckWith(c.kind, [] {
            ColorSettings settings{1, 2, 3, 0, 100};
            return !ReadColorSettings(settings) && settings == ColorSettings{1, 2, 3, 0, 100};
        }));
    }
}

TEST(ColorSettings, HugeLinesCostOnlyTheirFirstBytes) {
    struct Case {
        const char* name;
        std::string file;
        ColorSettings expected;
    };
    const std::string padding(100000, ' ');
    const std::string beyondTheKeptCap(5 * LineReader::kLineCap, ' ');
    const Case cases[] = {
        {"a long number line",
         "200" + padding + "\r\n100\r\n50\r\n1\r\n80\r\n",
         {200, 100, 50, 1, 80}},
        {"a long line in front", padding + "\r\n100\r\n50\r\n1\r\n80\r\n", {0, 100, 50, 1, 80}},
        {"a first line longer than all that is kept",
         "255" + beyondTheKeptCap + "\r\n1\r\n1\r\n",
         {255, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder::WriteFile(kColorSettingsFileName, c.file);
        ColorSettings settings{9, 9, 9, 9, 9};
        EXPECT_TRUE(ReadColorSettings(settings));
        EXPECT_EQ(settings, c.expected);
    }

    TempFolder folder;
    TempFolder::WriteFile(kColorSettingsFileName, "255\n");
    ASSERT_EQ(truncate(kColorSettingsFileName, 1LL << 30), 0);  // then a gigabyte of zeros
    ColorSettings settings{9, 9, 9, 9, 9};
    EXPECT_TRUE(ReadColorSettings(settings));
    EXPECT_EQ(settings, (ColorSettings{255, 0, 0, 0, 0}));
}

TEST(ColorSettings, ReadsValueLinesLikeThePlainDecimalConversion) {
    struct Case {
        const char* name;
        std::string file;
        ColorSettings expected;
    };
    const Case cases[] = {
        {"full file, CR LF", "200\r\n100\r\n50\r\n1\r\n80\r\nignored\r\n", {200, 100, 50, 1, 80}},
        {"bare LF", "200\n100\n50\n1\n80\n", {200, 100, 50, 1, 80}},
        {"one line", "255", {255, 0, 0, 0, 0}},
        {"three lines", "1\r\n2\r\n3\r\n", {1, 2, 3, 0, 0}},
        {"empty file", "", {0, 0, 0, 0, 0}},
        {"junk around numbers", "12abc\r\n 7\r\n\x82\x50\r\n-1\r\n+5\r\n", {12, 7, 0, -1, 5}},
        {"line 6 is never a value", "1\r\n2\r\n3\r\n4\r\n\r\n6\r\n", {1, 2, 3, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder::WriteFile(kColorSettingsFileName, c.file);
        ColorSettings settings{9, 9, 9, 9, 9};
        EXPECT_TRUE(ReadColorSettings(settings));
        EXPECT_EQ(settings, c.expected);
    }
}

TEST(ColorSettings, ReadsTheFileInTheEncodingAnEditorSavedItIn) {
    const std::string saved = std::string("200\r\n100\r\n50\r\n1\r\n80\r\n") + kInstructionLines;
    const std::string utf8 = Cp932ToUtf8(saved);
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"as the tool saves it, code page 932", saved},
        {"UTF-8", utf8},
        {"UTF-8 with its mark", std::string(kUtf8Mark) + utf8},
        {"the values alone, with a UTF-8 mark", std::string(kUtf8Mark) + "200\n100\n50\n1\n80\n"},
        {"UTF-16 LE with its mark", std::string(kUtf16LeMark) + Utf16(utf8, false)},
        {"UTF-16 BE with its mark", std::string(kUtf16BeMark) + Utf16(utf8, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder::WriteFile(kColorSettingsFileName, c.file);
        ColorSettings settings;
        EXPECT_TRUE(ReadColorSettings(settings));
        EXPECT_EQ(settings, (ColorSettings{200, 100, 50, 1, 80}));
    }
}

TEST(ColorSettings, WritesTheFifteenLinesExactly) {
    TempFolder folder;
    TempFolder::WriteFile(kColorSettingsFileName, "old contents that are longer than the new file");
    std::string error;
    ASSERT_TRUE(WriteColorSettings({200, 100, 50, 1, 80}, error)) << error;
    EXPECT_EQ(TempFolder::ReadFile(kColorSettingsFileName),
              std::string("200\r\n100\r\n50\r\n1\r\n80\r\n") + kInstructionLines);

    ASSERT_TRUE(WriteColorSettings({300, 0, -7, -1, -5}, error)) << error;
    EXPECT_EQ(TempFolder::ReadFile(kColorSettingsFileName),
              std::string("300\r\n0\r\n-7\r\n-1\r\n-5\r\n") + kInstructionLines);
    ColorSettings back;
    ASSERT_TRUE(ReadColorSettings(back));
    EXPECT_EQ(back, (ColorSettings{300, 0, -7, -1, -5}));
}

TEST(ColorSettings, WriteKeepsThePermissionsOfTheOldFile) {
    TempFolder folder;
    TempFolder::WriteFile(kColorSettingsFileName, "1\r\n");
    std::filesystem::permissions(kColorSettingsFileName, std::filesystem::perms(0640));
    std::string error;
    ASSERT_TRUE(WriteColorSettings({}, error)) << error;
    EXPECT_EQ(std::filesystem::status(kColorSettingsFileName).permissions(),
              std::filesystem::perms(0640));
}

// Leaves nothing of a failed write behind: only the names given stay in the folder.
void ExpectFolderHolds(const std::string& folder, std::initializer_list<std::string> names) {
    EXPECT_EQ(TempFolder::Names(folder), std::set<std::string>(names));
}

TEST(ColorSettings, FailedRenameKeepsTheOldFileAndSaysWhy) {
    TempFolder folder;
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directory(kColorSettingsFileName);
    std::string error;
    EXPECT_FALSE(WriteColorSettings({1, 2, 3, 0, 0}, error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(kColorSettingsFileName));
    ExpectFolderHolds(folder.path(), {kColorSettingsFileName});
}

TEST(ColorSettings, FolderThatIsGoneCannotBeWritten) {
    TempFolder folder;
    std::filesystem::remove(folder.path());  // still the working folder, but deleted
    std::string error;
    EXPECT_FALSE(WriteColorSettings({}, error));
    EXPECT_EQ(error, "No such file or directory");
}

TEST(ColorSettings, FailedWriteKeepsTheOldFileWhole) {
    TempFolder folder;
    const std::string old = "1\r\n2\r\n3\r\n0\r\n100\r\n";
    TempFolder::WriteFile(kColorSettingsFileName, old);

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 10;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = WriteColorSettings({200, 100, 50, 1, 80}, error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(TempFolder::ReadFile(kColorSettingsFileName), old);
    ExpectFolderHolds(folder.path(), {kColorSettingsFileName});
}

}  // namespace
