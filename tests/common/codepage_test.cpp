#include "common/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, UsesTheMicrosoftTableForTheTilde) {
    // U+FF5E is 0x8160 in CP932; plain Shift-JIS would give the wave dash.
    EXPECT_EQ(Cp932("～"), "\x81\x60");
    EXPECT_EQ(Cp932ToUtf8("\x81\x60"), "～");
    EXPECT_EQ(Cp932("日曜日"), "\x93\xFA\x97\x6A\x93\xFA");
    EXPECT_EQ(Cp932("　"), "\x81\x40");
    EXPECT_EQ(Cp932("abc 123"), "abc 123");
}

TEST(Codepage, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Cp932ToUtf8("a\xFF"
                          "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Cp932ToUtf8("x\x93"), "x\xEF\xBF\xBD");  // lead byte cut off at the end
    EXPECT_EQ(Cp932ToUtf8(std::string("\0z", 2)), std::string("\0z", 2));
}

}  // namespace
