#pragma once

#include <array>

#include "clock/files/schedule_item.h"

inline constexpr const char* kScheduleFileName = "orbaneldata1.txt";
inline constexpr int kScheduleItemCount = 7;

using OtherScheduleItems = std::array<ScheduleItem, kScheduleItemCount - 1>;

// Reads items 1 to 7 (lines 1 to 42) of the schedule file in the working folder.
// Items 2 to 7 start empty. When the file cannot be opened, `firstItem` keeps
// what it held; otherwise lines past the end of the file read empty.
void ReadScheduleFile(ScheduleItem& firstItem, OtherScheduleItems& otherItems);

// The same for item 1 alone; only lines 1 to 6 are read.
void ReadFirstScheduleItem(ScheduleItem& firstItem);
