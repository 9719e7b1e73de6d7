#pragma once

#include <array>

#include "clock/files/schedule_item.h"

inline constexpr const char* kScheduleFileName = "orbaneldata1.txt";
inline constexpr int kScheduleItemCount = 7;

using OtherScheduleItems = std::array<ScheduleItem, kScheduleItemCount - 1>;

enum class ScheduleRead {
    kRead,
    kNotOpened,  // `firstItem` kept what it held
    // Read, but the file was empty or changed while it was read: perhaps an
    // editor caught between emptying it and writing it again.
    kUnsettled,
};

// Reads items 1 to 7 (lines 1 to 42) of the schedule file in the files' folder
// (files_folder.h). Items 2 to 7 start empty. When the file cannot be opened
// (missing, unreadable, not a regular file, or a read that failed part way),
// `firstItem` keeps what it held; otherwise lines past the end of the file
// read empty. Long lines cost nothing beyond their first bytes (see
// LineReader).
ScheduleRead ReadScheduleFile(ScheduleItem& firstItem, OtherScheduleItems& otherItems);
