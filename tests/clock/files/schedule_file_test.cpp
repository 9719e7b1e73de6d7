#include "clock/files/schedule_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/line_reader.h"
#include "tests/support/file_kinds.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

namespace {

// Joins lines with the given line end, with or without one after the last.
std::string Join(const std::vector<std::string>& lines, const std::string& end, bool finalEnd) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || finalEnd) text += end;
    }
    return text;
}

// Seven items whose every line is recognisable: item k is dated 2000+k / k / 10+k.
std::vector<std::string> SevenItems() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 7; ++k) {
        lines.insert(lines.end(),
                     {"item " + std::to_string(k), k % 2 ? "1" : "0", "1", std::to_string(2000 + k),
                      "0" + std::to_string(k), std::to_string(10 + k)});
    }
    return lines;
}

ScheduleItem ExpectedItem(int k) {
    return {
        "item " + std::to_string(k), k % 2 ? 1 : 0, 1, 2000 + k, k, "0" + std::to_string(k), 10 + k,
        std::to_string(10 + k)};
}

struct ReadResult {
    ScheduleItem first;
    OtherScheduleItems others;
};

ReadResult ReadFromFile(const std::string& bytes) {
    TempFolder folder;
    TempFolder::WriteFile(kScheduleFileName, bytes);
    ReadResult result;
    result.first.label = "stale";
    result.others.fill({"stale", 1, 1, 1, 1, "1", 1, "1"});
    ReadScheduleFile(result.first, result.others);
    return result;
}

TEST(ScheduleFile, LineEndsDoNotChangeTheItems) {
    const auto lines = SevenItems();
    for (const auto& [end, finalEnd] :
         {std::pair{"\r\n", true}, {"\r\n", false}, {"\n", true}, {"\n", false}}) {
        SCOPED_TRACE(testing::Message() << (end[0] == '\r' ? "CR LF" : "LF")
                                        << (finalEnd ? " with final end" : " without final end"));
        ReadResult read = ReadFromFile(Join(lines, end, finalEnd));
        EXPECT_EQ(read.first, ExpectedItem(1));
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(read.others[static_cast<size_t>(k - 2)], ExpectedItem(k));
    }
}

TEST(ScheduleFile, ShortAndLongFiles) {
    auto lines = SevenItems();
    ReadResult sixLines = ReadFromFile(Join({lines.begin(), lines.begin() + 6}, "\r\n", true));
    EXPECT_EQ(sixLines.first, ExpectedItem(1));
    for (const ScheduleItem& item : sixLines.others) EXPECT_EQ(item, ScheduleItem{});

    // An item cut off after its year: the month and day read as empty.
    ReadResult cut = ReadFromFile(Join({lines.begin(), lines.begin() + 10}, "\r\n", false));
    EXPECT_EQ(cut.others[0], (ScheduleItem{"item 2", 0, 1, 2002, 0, "", 0, ""}));

    auto fifty = lines;
    for (int i = 0; i < 8; ++i) fifty.push_back("1");
    ReadResult long_ = ReadFromFile(Join(fifty, "\r\n", true));
    EXPECT_EQ(long_.others[5], ExpectedItem(7));

    ReadResult empty = ReadFromFile("");
    EXPECT_EQ(empty.first, ScheduleItem{});
}

TEST(ScheduleFile, FlagLinesAreConvertedAsNumbers) {
    struct Case {
        const char* line;
        int32_t flag;
    };
    const Case cases[] = {{"1", 1}, {" 1", 1}, {"1 ", 1}, {"01", 1},       {"2", 2},
                          {"0", 0}, {"on", 0}, {"", 0},   {"\x82\x50", 0}, {"-1", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ReadResult read = ReadFromFile(Join({"x", c.line, c.line}, "\r\n", true));
        EXPECT_EQ(read.first.markFlag, c.flag);
        EXPECT_EQ(read.first.textFlag, c.flag);
    }
}

TEST(ScheduleFile, TextsAreKeptAsTheFileHoldsThem) {
    // Code page 932 (試験, a byte that starts no character, １), read as UTF-8
    // with its spaces and its NUL kept.
    const std::string label = std::string("  \x8E\x8E\x8C\xB1 50% \xFF\0 \t", 13);
    ReadResult read = ReadFromFile(Join({label, "1", "1", "2008", "07",
                                         "\x82\x50"
                                         "5"},
                                        "\r\n", true));
    EXPECT_EQ(read.first.label, std::string("  試験 50% \xEF\xBF\xBD\0", 17));
    EXPECT_EQ(read.first.monthText, "07");
    EXPECT_EQ(read.first.month, 7);
    EXPECT_EQ(read.first.dayText, "１5");
    EXPECT_EQ(read.first.day, 0);
}

TEST(ScheduleFile, MissingFileKeepsItemOneAndEmptiesTheOthers) {
    TempFolder folder;
    TempFolder::WriteFile(kScheduleFileName, Join(SevenItems(), "\r\n", true));
    ScheduleItem first;
    OtherScheduleItems others;
    ReadScheduleFile(first, others);
    ASSERT_EQ(others[0], ExpectedItem(2));

    std::remove(kScheduleFileName);
    ReadScheduleFile(first, others);
    EXPECT_EQ(first, ExpectedItem(1));
    for (const ScheduleItem& item : others) EXPECT_EQ(item, ScheduleItem{});

    EXPECT_EQ(ReadScheduleFile(first, others), ScheduleRead::kNotOpened);
    EXPECT_EQ(first, ExpectedItem(1));
}

TEST(ScheduleFile, ItemOneTakesTheFirstSixLines) {
    TempFolder folder;
    TempFolder::WriteFile(kScheduleFileName, Join(SevenItems(), "\n", false));
    ScheduleItem first{"stale", 1, 1, 1, 1, "1", 1, "1"};
    OtherScheduleItems others;
    ReadScheduleFile(first, others);
    EXPECT_EQ(first, ExpectedItem(1));

    TempFolder::WriteFile(kScheduleFileName, "only a label");
    ReadScheduleFile(first, others);
    EXPECT_EQ(first, (ScheduleItem{"only a label", 0, 0, 0, 0, "", 0, ""}));
    EXPECT_EQ(others, OtherScheduleItems{});
}

TEST(ScheduleFile, WhatIsNotARegularFileKeepsItemOneAndEmptiesTheOthers) {
    for (const FileKindCase& c : UnusableFileKinds()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PlaceFile(c.kind, kScheduleFileName, Join(SevenItems(), "\r\n", true));
        EXPECT_TRUE(CheckWith(c.kind, [] {
            ScheduleItem first = ExpectedItem(1);
            OtherScheduleItems others;
            others.fill(ExpectedItem(2));
            const ScheduleRead read = ReadScheduleFile(first, others);
            const bool othersEmpty = others == OtherScheduleItems{};
            return read == ScheduleRead::kNotOpened && first == ExpectedItem(1) && othersEmpty;
        }));
    }
}

TEST(ScheduleFile, HugeLinesCostOnlyTheirFirstBytes) {
    auto lines = SevenItems();
    const std::string longLabel(100000, 'L');
    lines[0] = longLabel;
    ReadResult read = ReadFromFile(Join(lines, "\r\n", true));
    EXPECT_EQ(read.first.label, longLabel.substr(0, LineReader::kLineCap));
    EXPECT_EQ(read.first.textFlag, 1);
    EXPECT_EQ(read.others[5], ExpectedItem(7)) << "the lines after a long one count";

    // A label longer than all that is kept costs the items after it nothing.
    lines[0] = std::string(300 * 1000, 'L');
    read = ReadFromFile(Join(lines, "\r\n", true));
    EXPECT_EQ(read.first.label, longLabel.substr(0, LineReader::kLineCap));
    EXPECT_EQ(read.first.textFlag, 1);
    EXPECT_EQ(read.others[5], ExpectedItem(7));

    // A number line followed by a gigabyte of zeros still reads as its number.
    TempFolder folder;
    TempFolder::WriteFile(kScheduleFileName, "Label\r\n1");
    ASSERT_EQ(truncate(kScheduleFileName, 1LL << 30), 0);
    ScheduleItem first;
    OtherScheduleItems others;
    EXPECT_EQ(ReadScheduleFile(first, others), ScheduleRead::kRead);
    EXPECT_EQ(first.label, "Label");
    EXPECT_EQ(first.markFlag, 1);
    EXPECT_EQ(first.textFlag, 0);
}

TEST(ScheduleFile, AReadTellsAnEmptyFileApart) {
    TempFolder folder;
    ScheduleItem first = ExpectedItem(1);
    OtherScheduleItems others;
    EXPECT_EQ(ReadScheduleFile(first, others), ScheduleRead::kNotOpened);
    EXPECT_EQ(first, ExpectedItem(1));

    TempFolder::WriteFile(kScheduleFileName, Join(SevenItems(), "\r\n", true));
    EXPECT_EQ(ReadScheduleFile(first, others), ScheduleRead::kRead);

    TempFolder::WriteFile(kScheduleFileName, "");
    EXPECT_EQ(ReadScheduleFile(first, others), ScheduleRead::kUnsettled);
    EXPECT_EQ(first, ScheduleItem{}) << "what was read is there for the caller to take or not";
}

}  // namespace
