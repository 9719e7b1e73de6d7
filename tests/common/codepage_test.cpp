#include "common/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, WritesWithTheMicrosoftTable) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp932;
    };
    const Case cases[] = {
        // U+FF5E is 0x8160 in CP932; plain Shift-JIS would take the wave dash.
        {"full-width tilde", "～", "\x81\x60"},
        {"kanji", "日曜日", "\x93\xFA\x97\x6A\x93\xFA"},
        {"ideographic space", "　", "\x81\x40"},
        {"half-width katakana", "ｶﾞｽ", "\xB6\xDE\xBD"},
        {"ASCII", std::string("abc 123\r\n\0z", 11), std::string("abc 123\r\n\0z", 11)},
        {"characters CP932 lacks", "é€😀!", "??\?!"},
        {"bytes that start no character", "a\xFF\x80z", "a??z"},
        {"cut off at the end", "a\xE3\x81", "a?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
    }
}

}  // namespace
