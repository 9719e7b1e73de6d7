#include "common/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string line;
    int32_t value;
};

TEST(DecimalValue, ConvertsLikeThePlainDecimalConversion) {
    const Case cases[] = {
        {"empty", "", 0},
        {"zero", "0", 0},
        {"plain", "255", 255},
        {"leading zero", "07", 7},
        {"leading space", " 7", 7},
        {"space around", " 1 ", 1},
        {"every white space", " \t\n\v\f\r42", 42},
        {"trailing letters", "12abc", 12},
        {"trailing month kanji", "12\x8C\x8E", 12},
        {"minus", "-3", -3},
        {"plus", "+5", 5},
        {"sign alone", "-", 0},
        {"two signs", "+-1", 0},
        {"space after sign", "- 1", 0},
        {"word", "abc", 0},
        {"full-width one", "\x82\x50", 0},
        {"largest", "2147483647", 2147483647},
        {"one past largest wraps", "2147483648", -2147483647 - 1},
        {"smallest", "-2147483648", -2147483647 - 1},
        {"2^32 wraps to zero", "4294967296", 0},
        {"twenty digits wrap", "12345678901234567890", -350287150},
        {"NUL ends the digits",
         std::string("12\0"
                     "3",
                     4),
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecimalValue(c.line), c.value);
    }
}

}  // namespace
