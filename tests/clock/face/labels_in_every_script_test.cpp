// A label reaches the countdown line and the screen reader's description with
// every character it was written with, whichever script and encoding.

#include <gtest/gtest.h>

#include <string>

#include "clock/calendar/countdown.h"
#include "clock/face/face_description.h"
#include "clock/files/schedule_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unicode_text.h"

namespace {

struct Script {
    const char* name;
    const char* label;
};

const Script kScripts[] = {
    {"Latin with accents", "Jürgen's Café día, Ærøskøbing"},
    {"Latin with a combining accent", "Cafe\xCC\x81 e\xCC\x81te\xCC\x81"},
    {"Greek with accents", "Ελληνικά γενέθλια ΐ"},
    {"Cyrillic", "День рождения Юлии ё"},
    {"Hangul", "생일 (Korean)"},
    {"simplified Chinese", "生日快乐 这个"},
    {"Arabic", "عيد ميلاد سعيد ٢٠"},
    {"Hebrew", "יום הולדת שמח"},
    {"Thai", "สุขสันต์วันเกิด"},
    {"emoji", "Jürgen's birthday 🎂🎉"},
    {"Japanese", "誕生日 ｶﾞｽ～ ①"},
};

struct Encoding {
    const char* name;
    std::string (*encode)(const std::string& utf8);
};

const Encoding kEncodings[] = {
    {"UTF-8", [](const std::string& utf8) { return utf8; }},
    {"UTF-8 with its mark", [](const std::string& utf8) { return std::string(kUtf8Mark) + utf8; }},
    {"UTF-16 LE with its mark",
     [](const std::string& utf8) { return std::string(kUtf16LeMark) + Utf16(utf8, false); }},
    {"UTF-16 BE with its mark",
     [](const std::string& utf8) { return std::string(kUtf16BeMark) + Utf16(utf8, true); }},
};

// The description's lines, one each.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(LabelsInEveryScript, ReachTheCountdownLineAndTheDescriptionCodePointForCodePoint) {
    const ClockSnapshot today = MakeClockSnapshot(2007, 6, 15, 10, 8, 30, 6);
    for (const Script& script : kScripts) {
        for (const Encoding& encoding : kEncodings) {
            SCOPED_TRACE(std::string(script.name) + ", " + encoding.name);
            TempFolder folder;
            const std::string written = script.label;
            TempFolder::WriteFile(kScheduleFileName,
                                  encoding.encode(written + "\r\n1\r\n1\r\n2007\r\n6\r\n20\r\n"));
            ScheduleItem first;
            OtherScheduleItems others;
            ReadScheduleFile(first, others);
            EXPECT_EQ(CodePoints(first.label), CodePoints(written));

            const std::string line = FormatCountdownLine(first, ComputeCountdown(first, today));
            EXPECT_NE(CodePoints(line).find(CodePoints(written)), std::u32string::npos) << line;
            ScheduleItem inMemory = first;
            inMemory.label = written;
            EXPECT_EQ(CodePoints(line),
                      CodePoints(FormatCountdownLine(inMemory, ComputeCountdown(inMemory, today))));

            const std::vector<std::string> described = Lines(DescribeFace(today, first, others));
            ASSERT_EQ(described.size(), 4u);
            EXPECT_EQ(CodePoints(described[3]), CodePoints(line));
        }
    }
}

}  // namespace
