#include "common/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

std::vector<std::string> ReadLines(std::string_view bytes, int count) {
    TempFolder folder;
    TempFolder::WriteFile("f.txt", bytes);
    LineReader reader("f.txt");
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.Next());
    return lines;
}

TEST(LineReader, LineEndsAndTheEndOfTheFile) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ReadLines("a\r\nb\r\n", 3), (Lines{"a", "b", ""}));
    EXPECT_EQ(ReadLines("a\nb", 3), (Lines{"a", "b", ""}));
    EXPECT_EQ(ReadLines("a\r\n\r\nc", 4), (Lines{"a", "", "c", ""}));
    EXPECT_EQ(ReadLines("a\rb\r", 2), (Lines{"a\rb\r", ""}));  // a lone CR is text
    EXPECT_EQ(ReadLines("", 2), (Lines{"", ""}));
    EXPECT_EQ(ReadLines(" x \t\n", 1), (Lines{" x \t"}));
}

TEST(LineReader, ReadsLongLinesWhole) {
    const std::string longLine(1 << 20, 'x');
    auto lines = ReadLines(longLine + "\r\nend", 2);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1], "end");
}

TEST(LineReader, MissingFileIsNotOpen) {
    TempFolder folder;
    LineReader reader("missing.txt");
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Next(), "");
}

}  // namespace
