#include "common/text_format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatText, PadsNumbersWithSpacesToTheirWidth) {
    EXPECT_EQ(FormatText("[%2d][%4d][%d]", {5, 2007, 0}), "[ 5][2007][0]");
    EXPECT_EQ(FormatText("%2d", {123}), "123");
    EXPECT_EQ(FormatText("%4d", {-5}), "  -5");
    EXPECT_EQ(FormatText("%d", {-2147483647 - 1}), "-2147483648");
}

TEST(FormatText, CopiesTextArgumentsByteForByte) {
    const std::string label("50%d %s\0tail", 12);
    EXPECT_EQ(FormatText("<%s>", {std::string_view(label)}), "<" + label + ">");
    EXPECT_EQ(FormatText("100%%", {}), "100%");
}

TEST(FormatText, MissingOrMismatchedArgumentsPrintNothing) {
    EXPECT_EQ(FormatText("a%db%sc", {}), "abc");
    EXPECT_EQ(FormatText("a%db", {std::string_view("x")}), "ab");
    EXPECT_EQ(FormatText("trailing %", {}), "trailing %");
}

}  // namespace
