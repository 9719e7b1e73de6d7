#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "common/utf8_decoder.h"

namespace {

TEST(TextEncoding, AByteOrderMarkNamesTheEncoding) {
    struct Case {
        const char* name;
        std::string head;
        std::optional<TextEncoding> encoding;
        size_t length;
    };
    const Case cases[] = {
        {"UTF-8", "\xEF\xBB\xBFx", TextEncoding::kUtf8, 3},
        {"UTF-16 LE", "\xFF\xFEx\0", TextEncoding::kUtf16Le, 2},
        {"UTF-16 BE", "\xFE\xFF\0x", TextEncoding::kUtf16Be, 2},
        {"none", "abc", std::nullopt, 0},
        {"UTF-8's mark cut short", "\xEF\xBB", std::nullopt, 0},
        {"a mark's bytes later on", "x\xFF\xFE", std::nullopt, 0},
        {"empty", "", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ByteOrderMark> mark = FindByteOrderMark(c.head);
        ASSERT_EQ(mark.has_value(), c.encoding.has_value());
        if (!mark) continue;
        EXPECT_EQ(mark->encoding, *c.encoding);
        EXPECT_EQ(mark->length, c.length);
    }
}

TEST(TextEncoding, Utf8CheckTellsUtf8WithNonAsciiFromEverythingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        bool utf8WithNonAscii;
    };
    const Case cases[] = {
        {"Japanese in UTF-8", "誕生日 ｶﾞｽ～ 😀", true},
        {"ASCII only", "Birthday\r\n2008\r\n", false},
        {"nothing", "", false},
        {"code page 932 kanji", "\x92\x61\x90\xB6\x93\xFA", false},
        {"code page 932 half-width katakana", "\xB6\xDE\xBD", false},
        {"code page 932 tilde",
         "0\x81\x60"
         "255",
         false},
        {"code page 932 that is also UTF-8", "\xC3\xBD", true},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"the highest character", "\xF4\x8F\xBF\xBF", true},
        {"a continuation byte alone", "a\x80", false},
        {"a lead byte before ASCII",
         "\xE3"
         "a",
         false},
        {"cut off at the end", "\xE3\x81\x82\xE3\x81", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utf8Check whole;
        whole.Feed(c.bytes);
        EXPECT_EQ(whole.IsUtf8WithNonAscii(), c.utf8WithNonAscii);
        Utf8Check byteByByte;
        for (const char byte : c.bytes) byteByByte.Feed({&byte, 1});
        EXPECT_EQ(byteByByte.IsUtf8WithNonAscii(), c.utf8WithNonAscii);
    }
}

TEST(TextEncoding, APrefixEndsWhereACharacterEnds) {
    struct Case {
        const char* name;
        std::string utf8;
        size_t cap;
        size_t length;
    };
    const Case cases[] = {
        {"shorter than the cap", "ab", 5, 2},
        {"ASCII at the cap", "abcdef", 4, 4},
        {"a kanji cut after one byte", "a日", 2, 1},
        {"a kanji cut after two bytes", "a日", 3, 1},
        {"a kanji whole", "a日b", 4, 4},
        {"an emoji cut after three bytes", "😀", 3, 0},
        {"an accent stays whole", "e\xCC\x81x", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8PrefixLength(c.utf8, c.cap), c.length);
    }
}

struct DecodingCase {
    const char* name;
    TextEncoding from;
    std::string bytes;
    std::string utf8;
};

std::string Decoded(const DecodingCase& c, size_t pieceSize) {
    Utf8Decoder decoder(c.from);
    std::string out;
    for (size_t at = 0; at < c.bytes.size(); at += pieceSize) {
        decoder.Convert(std::string_view(c.bytes).substr(at, pieceSize), out);
    }
    decoder.Finish(out);
    return out;
}

TEST(Utf8Decoder, GivesWholeCharactersAndOneReplacementForEachThatStartsNone) {
    using enum TextEncoding;
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const DecodingCase cases[] = {
        {"code page 932 kanji", kCp932, "\x92\x61\x90\xB6\x93\xFA", "誕生日"},
        {"code page 932 half-width katakana and tilde", kCp932, "\xB6\xDE\xBD\x81\x60", "ｶﾞｽ～"},
        {"code page 932 NEC and IBM extensions", kCp932, "\x87\x40\xFA\x40", "①ⅰ"},
        {"code page 932 ASCII, NUL and backslash", kCp932, std::string("a\0\\~", 4),
         std::string("a\0\\~", 4)},
        {"code page 932 bytes that start no character", kCp932,
         "a\xA0\xFD"
         "b",
         "a" + r + r + "b"},
        {"code page 932 lead byte before a space", kCp932, "\x93 a", r + " a"},
        {"code page 932 lead byte at the end", kCp932, "x\x93", "x" + r},
        {"UTF-8 kept as it is", kUtf8, "誕生日 Jürgen 생일 这 😀 e\xCC\x81",
         "誕生日 Jürgen 생일 这 😀 e\xCC\x81"},
        {"UTF-8 wave dash stays the wave dash", kUtf8, "〜", "〜"},
        {"UTF-8 bytes that start no character", kUtf8, "a\xFF\x80z", "a" + r + r + "z"},
        {"UTF-8 overlong and surrogate", kUtf8, "\xC0\xAF\xED\xA0\x80", r + r + r + r + r},
        {"UTF-8 past U+10FFFF", kUtf8, "\xF4\x90\x80\x80!", r + r + r + r + "!"},
        {"UTF-8 a lead byte before ASCII", kUtf8,
         "\xE3"
         "ab",
         r + "ab"},
        {"UTF-8 cut off at the end", kUtf8, "a\xE3\x81", "a" + r},
        {"UTF-16 LE kanji and ASCII", kUtf16Le,
         std::string("\x95\x8A"
                     "1\0",
                     4),
         "誕1"},
        {"UTF-16 BE kanji and ASCII", kUtf16Be,
         std::string("\x8A\x95\0"
                     "1",
                     4),
         "誕1"},
        {"UTF-16 LE pair", kUtf16Le,
         std::string("\x3D\xD8\x00\xDE"
                     "a\0",
                     6),
         "😀a"},
        {"UTF-16 BE pair", kUtf16Be, std::string("\xD8\x3D\xDE\x00\0a", 6), "😀a"},
        {"UTF-16 LE lone high surrogate", kUtf16Le,
         std::string("\x3D\xD8"
                     "a\0",
                     4),
         r + "a"},
        {"UTF-16 BE lone low surrogate", kUtf16Be, std::string("\xDE\x00\0a", 4), r + "a"},
        {"UTF-16 LE odd byte at the end", kUtf16Le, std::string("a\0b", 3), "a" + r},
        {"UTF-16 BE high surrogate at the end", kUtf16Be, std::string("\0a\xD8\x3D", 4), "a" + r},
    };
    for (const DecodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decoded(c, c.bytes.size() + 1), c.utf8);
        // Pieces that split the characters anywhere change nothing.
        for (size_t pieceSize : {1, 2, 3}) EXPECT_EQ(Decoded(c, pieceSize), c.utf8);
    }
}

}  // namespace
