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

TEST(FormatText, PadsWithZerosWhenTheWidthStartsWithZero) {
    struct Case {
        const char* format;
        int32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {":%02d", 5, ":05"},  {":%02d", 0, ":00"},  {":%02d", 59, ":59"},
        {"%02d", 123, "123"}, {"%04d", -5, "-005"}, {"%2d", 5, " 5"},
        {"%1$02d", 7, "07"},  {"%1$2d", 7, " 7"},   {"%03d", -12, "-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatText(c.format, {c.value}), c.expected);
    }
}

TEST(FormatText, NumberedDirectivesTakeTheirArgumentWhereverTheyStand) {
    // A translation that writes the day before the month, or the label first.
    EXPECT_EQ(FormatText("%2$s.%1$s.", {std::string_view("6"), std::string_view("20")}), "20.6.");
    EXPECT_EQ(FormatText("%3$s on %1$s/%2$s: %4$s",
                         {std::string_view("2"), std::string_view("14"),
                          std::string_view("Dentist"), std::string_view("5 days")}),
              "Dentist on 2/14: 5 days");
    EXPECT_EQ(FormatText("%3$d-%2$02d-%1$02d", {3, 1, 2027}), "2027-01-03");
    // A number past the arguments, or of the other kind, prints nothing.
    EXPECT_EQ(FormatText("[%3$s][%1$s]", {5, std::string_view("x")}), "[][]");
}

}  // namespace
