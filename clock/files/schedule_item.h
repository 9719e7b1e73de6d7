#pragma once

#include <cstdint>
#include <string>

// One item of "orbaneldata1.txt": six lines, each converted by line number. The
// month and day are also kept as written, for the countdown line.
struct ScheduleItem {
    std::string label;
    int32_t markFlag = 0;  // exactly 1 marks the item on the face
    int32_t textFlag = 0;  // exactly 1 shows its countdown line
    int32_t year = 0;
    int32_t month = 0;
    std::string monthText;
    int32_t day = 0;
    std::string dayText;

    bool operator==(const ScheduleItem&) const = default;
};
