#include "common/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/file_kinds.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unicode_text.h"

namespace {

// As many lines as the schedule has: each test's file is read as it would be.
constexpr size_t kKeptLines = 42;
constexpr size_t kKeptCap = kKeptLines * LineReader::kLineCap;

using Lines = std::vector<std::string>;

Lines ReadLines(LineReader& reader, int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.Next());
    return lines;
}

Lines ReadLines(std::string_view bytes, int count) {
    TempFolder folder;
    TempFolder::WriteFile("f.txt", bytes);
    LineReader reader("f.txt", kKeptLines);
    return ReadLines(reader, count);
}

constexpr size_t kCap = LineReader::kLineCap;

TEST(LineReader, LineEndsAndTheEndOfTheFile) {
    EXPECT_EQ(ReadLines("a\r\nb\r\n", 3), (Lines{"a", "b", ""}));
    EXPECT_EQ(ReadLines("a\nb", 3), (Lines{"a", "b", ""}));
    EXPECT_EQ(ReadLines("a\r\n\r\nc", 4), (Lines{"a", "", "c", ""}));
    EXPECT_EQ(ReadLines("a\rb\r", 2), (Lines{"a\rb\r", ""}));  // a lone CR is text
    EXPECT_EQ(ReadLines("", 2), (Lines{"", ""}));
    EXPECT_EQ(ReadLines(" x \t\n", 1), (Lines{" x \t"}));
}

TEST(LineReader, LongLinesKeepTheirFirstBytesAndTheLinesAfterThemCount) {
    struct Case {
        const char* name;
        std::string file;
        Lines expected;
    };
    const std::string full(kCap, 'x');
    const std::string buffered(40000, 'y');  // longer than one read
    const Case cases[] = {
        {"exactly the cap, CR LF", full + "\r\nnext", {full, "next", ""}},
        {"exactly the cap, LF", full + "\nnext", {full, "next", ""}},
        {"one byte over", full + "z\r\nnext", {full, "next", ""}},
        {"a CR past the cap", full + "\r\r\nnext", {full, "next", ""}},
        {"over several reads", buffered + "\r\n7\r\n", {buffered.substr(0, kCap), "7", ""}},
        {"the last line, no line end", "a\n" + buffered, {"a", buffered.substr(0, kCap), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadLines(c.file, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(LineReader, OnlyWhatIsKeptCountsTowardTheKeptCap) {
    // A line far longer than the kept cap costs the lines after it nothing.
    const std::string huge(kKeptCap + 100, 'h');
    EXPECT_EQ(ReadLines("1\n" + huge + "\n2\n", 4), (Lines{"1", huge.substr(0, kCap), "2", ""}));

    // Every line the files have is read whole up to kLineCap...
    Lines kept;
    std::string file;
    const size_t linesWithinTheCap = kKeptCap / kCap;
    for (size_t i = 0; i < linesWithinTheCap; ++i) {
        kept.push_back(std::string(kCap - 1, static_cast<char>('a' + i % 26)) + "!");
        file += kept.back() + "\r\n";
    }
    // ...and once that much is kept, further lines read empty.
    file += "past the cap\r\n";
    kept.push_back("");
    EXPECT_EQ(ReadLines(file, static_cast<int>(kept.size())), kept);
}

TEST(LineReader, ReadingStopsAtTheReadCapAsIfTheFileEndedThere) {
    TempFolder folder;
    // A first line of zeros that runs past the read cap, then more lines.
    { std::ofstream("f.txt", std::ios::binary) << "1\n"; }
    ASSERT_EQ(truncate("f.txt", LineReader::kReadCap + 10), 0);
    { std::ofstream("f.txt", std::ios::binary | std::ios::app) << "\n2\n"; }
    LineReader reader("f.txt", kKeptLines);
    EXPECT_EQ(ReadLines(reader, 3), (Lines{"1", std::string(kCap, '\0'), ""}));
    EXPECT_FALSE(reader.Failed());
}

TEST(LineReader, ReadsEachFileInTheEncodingItWasWrittenIn) {
    // The encoding shows in the text read: each case decodes differently in
    // the others, or alike in all.
    struct Case {
        const char* name;
        std::string file;
        Lines lines;
    };
    const std::string read(20000, 'a');    // longer than the first read
    const std::string kanji = "\x92\x61";  // 誕 in code page 932
    const std::string replacement = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"ASCII only", "1\r\nLabel\r\n", {"1", "Label", ""}},
        {"code page 932 kana, kanji and tilde",
         "\xB6\xDE\xBD\n" + kanji +
             "0\x81\x60"
             "9\n",
         {"ｶﾞｽ", "誕0～9", ""}},
        {"UTF-8", "ｶﾞｽ\n誕0～9\n", {"ｶﾞｽ", "誕0～9", ""}},
        {"UTF-8 that code page 932 lacks", "Jürgen 😀\n생일 这\n", {"Jürgen 😀", "생일 这", ""}},
        {"UTF-8 whose first non-ASCII is past the first read",
         read + "\n誕",
         {read.substr(0, kCap), "誕", ""}},
        // 誕's UTF-8 bytes read as code page 932: a kanji, then a lead byte
        // without its second byte.
        {"UTF-8 with a code page 932 character past the first read",
         "誕\n" + read + kanji,
         {"隱" + replacement, read.substr(0, kCap)}},
        {"code page 932 whose bytes are also UTF-8 (ﾃｽ)", "\xC3\xBD\n", {"ý", ""}},
        {"a UTF-8 mark alone", std::string(kUtf8Mark), {"", ""}},
        {"a UTF-8 mark before code page 932",
         std::string(kUtf8Mark) + kanji + "\n",
         {replacement + "a", ""}},  // 誕's second byte is an ASCII a
        // 上 is 0x4E0A: an LF byte that ends no line.
        {"UTF-16 LE",
         std::string(kUtf16LeMark) + Utf16("上\r\n下 😀\n\r", false),
         {"上", "下 😀", "\r", ""}},
        {"UTF-16 BE", std::string(kUtf16BeMark) + Utf16("上\r\n下", true), {"上", "下", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder::WriteFile("f.txt", c.file);
        LineReader reader("f.txt", kKeptLines);
        EXPECT_EQ(ReadLines(reader, static_cast<int>(c.lines.size())), c.lines);
    }
}

TEST(LineReader, ALongLineIsCutWhereACharacterEnds) {
    std::string utf8, cp932, emoji;
    for (size_t i = 0; i < kCap; ++i) {
        utf8 += "誕";
        cp932 += "\x92\x61";
        emoji += "😀";
    }
    // Whole characters up to the cap, from either encoding: the one that
    // would cross it is left out.
    const std::string cut = "a" + utf8.substr(0, (kCap - 1) / 3 * 3);
    EXPECT_EQ(ReadLines("a" + utf8 + "\nnext", 2), (Lines{cut, "next"}));
    EXPECT_EQ(ReadLines("a" + cp932 + "\nnext", 2), (Lines{cut, "next"}));
    EXPECT_EQ(ReadLines("ab" + emoji + "\nnext", 2),
              (Lines{"ab" + emoji.substr(0, (kCap - 2) / 4 * 4), "next"}));
}

TEST(LineReader, AHugeSparseFileCostsOnlyItsFirstBytes) {
    TempFolder folder;
    { std::ofstream("huge.txt", std::ios::binary) << "42"; }
    ASSERT_EQ(truncate("huge.txt", 1LL << 30), 0);
    LineReader reader("huge.txt", kKeptLines);
    ASSERT_TRUE(reader.IsOpen());
    const Lines lines = ReadLines(reader, 3);
    EXPECT_EQ(lines[0], "42" + std::string(kCap - 2, '\0'));
    EXPECT_EQ(lines[1], "");
    EXPECT_FALSE(reader.Failed());
}

TEST(LineReader, OnlyRegularFilesOpen) {
    for (const FileKindCase& c : UnusableFileKinds()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PlaceFile(c.kind, "f.txt", "1\r\n");
        EXPECT_TRUE(CheckWith(c.kind, [] {
            LineReader reader("f.txt", kKeptLines);
            const std::string line = reader.Next();
            return (!reader.IsOpen() || reader.Failed()) && line.empty();
        }));
    }
    TempFolder folder;
    LineReader missing("missing.txt", kKeptLines);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Next(), "");
    PlaceFile(FileKind::kRegular, "f.txt", "1\r\n");
    EXPECT_TRUE(LineReader("f.txt", kKeptLines).IsOpen());
}

TEST(LineReader, AFailedReadIsTold) {
    TempFolder folder;
    PlaceFile(FileKind::kFailingRead, "f.txt");
    LineReader reader("f.txt", kKeptLines);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Next(), "");
    EXPECT_TRUE(reader.Failed());
}

TEST(LineReader, AnEmptyOrChangingFileIsUnsettled) {
    TempFolder folder;
    TempFolder::WriteFile("f.txt", "");
    EXPECT_TRUE(LineReader("f.txt", kKeptLines).Unsettled());

    TempFolder::WriteFile("f.txt", "a\nb\n");
    LineReader steady("f.txt", kKeptLines);
    ReadLines(steady, 3);
    EXPECT_FALSE(steady.Unsettled());

    LineReader growing("f.txt", kKeptLines);
    growing.Next();
    std::ofstream("f.txt", std::ios::binary | std::ios::app) << "c\n";
    EXPECT_TRUE(growing.Unsettled());

    LineReader rewritten("f.txt", kKeptLines);
    TempFolder::WriteFile("f.txt", "A\nB\nC\n");  // same size, later time
    struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "f.txt", times, 0), 0);
    EXPECT_TRUE(rewritten.Unsettled());
}

}  // namespace
