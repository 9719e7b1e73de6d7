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

namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(LineReader& reader, int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.Next());
    return lines;
}

Lines ReadLines(std::string_view bytes, int count) {
    TempFolder folder;
    TempFolder::WriteFile("f.txt", bytes);
    LineReader reader("f.txt");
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

TEST(LineReader, ReadingStopsAtTheFileCapAsIfTheFileEndedThere) {
    const std::string huge(LineReader::kFileCap + 100, 'h');
    EXPECT_EQ(ReadLines("1\n" + huge + "\n2\n", 3), (Lines{"1", huge.substr(0, kCap), ""}));

    // Every line within the cap is read, up to the 42 lines the files have.
    Lines fortyTwo;
    std::string file;
    for (int i = 0; i < 42; ++i) {
        fortyTwo.push_back(std::string(kCap - 1, static_cast<char>('a' + i % 26)) + "!");
        file += fortyTwo.back() + "\r\n";
    }
    EXPECT_EQ(ReadLines(file, 42), fortyTwo);
}

TEST(LineReader, AHugeSparseFileCostsOnlyItsFirstBytes) {
    TempFolder folder;
    { std::ofstream("huge.txt", std::ios::binary) << "42"; }
    ASSERT_EQ(truncate("huge.txt", 1LL << 30), 0);
    LineReader reader("huge.txt");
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
            LineReader reader("f.txt");
            const std::string line = reader.Next();
            return (!reader.IsOpen() || reader.Failed()) && line.empty();
        }));
    }
    TempFolder folder;
    LineReader missing("missing.txt");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Next(), "");
    PlaceFile(FileKind::kRegular, "f.txt", "1\r\n");
    EXPECT_TRUE(LineReader("f.txt").IsOpen());
}

TEST(LineReader, AFailedReadIsTold) {
    TempFolder folder;
    PlaceFile(FileKind::kFailingRead, "f.txt");
    LineReader reader("f.txt");
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Next(), "");
    EXPECT_TRUE(reader.Failed());
}

TEST(LineReader, AnEmptyOrChangingFileIsUnsettled) {
    TempFolder folder;
    TempFolder::WriteFile("f.txt", "");
    EXPECT_TRUE(LineReader("f.txt").Unsettled());

    TempFolder::WriteFile("f.txt", "a\nb\n");
    LineReader steady("f.txt");
    ReadLines(steady, 3);
    EXPECT_FALSE(steady.Unsettled());

    LineReader growing("f.txt");
    growing.Next();
    std::ofstream("f.txt", std::ios::binary | std::ios::app) << "c\n";
    EXPECT_TRUE(growing.Unsettled());

    LineReader rewritten("f.txt");
    TempFolder::WriteFile("f.txt", "A\nB\nC\n");  // same size, later time
    struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "f.txt", times, 0), 0);
    EXPECT_TRUE(rewritten.Unsettled());
}

}  // namespace
