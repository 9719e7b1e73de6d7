// The schedule reads the same whichever encoding an editor saved it in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/files/schedule_file.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unicode_text.h"

namespace {

struct Encoded {
    std::string name;
    std::string bytes;
};

// Three items as a Linux editor writes them: kanji, half-width katakana, the
// full-width tilde, symbols of the NEC and IBM extensions, and full-width
// digits; all of them characters that code page 932 has.
std::string ScheduleInUtf8(const char* end) {
    std::string text;
    for (const char* line : {"誕生日 ｶﾞｽ～", "1", "1", "2008", "07", "10",  //
                             "Cafe ★ № ①ⅰ", "1", "0", "2009", "12", "24",   //
                             "～締切～", "0", "1", "2010", "１", " 3"}) {
        text += std::string(line) + end;
    }
    return text;
}

// The same schedule as Windows Notepad saves it in code page 932.
std::string ScheduleInCp932(const char* end) {
    std::string text;
    for (const char* line :
         {"\x92\x61\x90\xB6\x93\xFA \xB6\xDE\xBD\x81\x60", "1", "1", "2008", "07", "10",
          "Cafe \x81\x9A \x87\x82 \x87\x40\xFA\x40", "1", "0", "2009", "12", "24",
          "\x81\x60\x92\xF7\x90\xD8\x81\x60", "0", "1", "2010", "\x82\x50", " 3"}) {
        text += std::string(line) + end;
    }
    return text;
}

std::vector<Encoded> EncodingsOfOneSchedule() {
    std::vector<Encoded> all;
    for (const char* end : {"\r\n", "\n"}) {
        const std::string utf8 = ScheduleInUtf8(end);
        const std::string ends = end[0] == '\r' ? ", CR LF" : ", LF";
        const auto add = [&](const std::string& name, std::string bytes) {
            all.push_back({name + ends, std::move(bytes)});
        };
        add("code page 932", ScheduleInCp932(end));
        add("UTF-8", utf8);
        add("UTF-8 with its mark", std::string(kUtf8Mark) + utf8);
        add("UTF-16 LE with its mark", std::string(kUtf16LeMark) + Utf16(utf8, false));
        add("UTF-16 BE with its mark", std::string(kUtf16BeMark) + Utf16(utf8, true));
    }
    return all;
}

TEST(ScheduleEncoding, EveryEncodingOfOneScheduleGivesTheSameItems) {
    const ScheduleItem first{"誕生日 ｶﾞｽ～", 1, 1, 2008, 7, "07", 10, "10"};
    const ScheduleItem second{"Cafe ★ № ①ⅰ", 1, 0, 2009, 12, "12", 24, "24"};
    // A full-width digit is no digit, whichever the encoding.
    const ScheduleItem third{"～締切～", 0, 1, 2010, 0, "１", 3, " 3"};
    for (const Encoded& file : EncodingsOfOneSchedule()) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        TempFolder::WriteFile(kScheduleFileName, file.bytes);
        ScheduleItem readFirst;
        OtherScheduleItems others;
        EXPECT_EQ(ReadScheduleFile(readFirst, others), ScheduleRead::kRead);
        EXPECT_EQ(readFirst, first);
        EXPECT_EQ(others[0], second);
        EXPECT_EQ(others[1], third);
        EXPECT_EQ(others[2], ScheduleItem{});
    }
}

}  // namespace
