// Texts that leave for the desktop (titles that terminal tools print, a
// screen reader's description) carry no control character: each shows as
// the replacement character, and the rest stays as written.

#include "platform/text/visible_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char16_t* text;
    LineBreaks lineBreaks;
    const char16_t* shown;
};

const Case kCases[] = {
    {"plain text stays", u"6月14日は過ぎました・OrbanelVesko", LineBreaks::kReplaced,
     u"6月14日は過ぎました・OrbanelVesko"},
    {"nothing", u"", LineBreaks::kReplaced, u""},
    {"a terminal's title sequence: ESC and BEL", u"1\x1b]0;pwned\x07月", LineBreaks::kReplaced,
     u"1\xfffd]0;pwned\xfffd月"},
    {"a screen clear", u"2\x1b[2J日", LineBreaks::kReplaced, u"2\xfffd[2J日"},
    {"a carriage return, which hides what came before", u"paid\rdue", LineBreaks::kReplaced,
     u"paid\xfffd"
     u"due"},
    {"a tab, a backspace and the first control", u"\x01\b\t", LineBreaks::kReplaced,
     u"\xfffd\xfffd\xfffd"},
    {"the last C0 control and DEL", u"\x1f\x7f", LineBreaks::kReplaced, u"\xfffd\xfffd"},
    {"C1 controls: the eight-bit CSI and the last",
     u"\x9b"
     u"2J\x9f",
     LineBreaks::kReplaced,
     u"\xfffd"
     u"2J\xfffd"},
    {"a line break in a title", u"a\nb", LineBreaks::kReplaced,
     u"a\xfffd"
     u"b"},
    {"line breaks that part lines stay", u"金曜日\n10時  8分\n\x1b[2J", LineBreaks::kKept,
     u"金曜日\n10時  8分\n\xfffd[2J"},
    {"a carriage return among lines", u"a\r\nb", LineBreaks::kKept, u"a\xfffd\nb"},
    {"neighbours of the controls stay: space, tilde, NBSP", u" ~\xa0", LineBreaks::kReplaced,
     u" ~\xa0"},
    {"a replacement already there, and a character beyond the BMP", u"\xfffd\U0001F600",
     LineBreaks::kReplaced, u"\xfffd\U0001F600"},
};

TEST(WithVisibleControls, ReplacesEachControlCharacterAndNothingElse) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithVisibleControls(QString::fromUtf16(c.text), c.lineBreaks).toStdU16String(),
                  std::u16string(c.shown));
    }
}

}  // namespace
