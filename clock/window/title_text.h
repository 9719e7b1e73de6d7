#pragma once

#include <string>

#include "clock/calendar/clock_snapshot.h"
#include "clock/files/schedule_item.h"

// The window title for item 1 on the day of `today` (UTF-8): its countdown
// ("25日間・OrbanelVesko", "11ヶ月 29日・OrbanelVesko", "2年 2ヶ月 5日・OrbanelVesko"),
// "6月14日は過ぎました・OrbanelVesko" with the month and day as written once the
// date has passed, or "一番目の文字は非表示　OrbanelVesko" when the item's
// countdown line is switched off (textFlag not exactly 1). Same arithmetic as
// the item's countdown line on the face.
std::string FormatTitleText(const ScheduleItem& item, const ClockSnapshot& today);
