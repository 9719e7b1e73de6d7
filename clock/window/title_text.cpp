#include "clock/window/title_text.h"

#include "clock/calendar/countdown.h"
#include "common/text_format.h"

std::string FormatTitleText(const ScheduleItem& item, const ClockSnapshot& today) {
    if (item.textFlag != 1) return "一番目の文字は非表示　OrbanelVesko";
    const Countdown countdown = ComputeCountdown(item, today);
    if (countdown.years == 0 && countdown.months == 0) {
        return FormatText("%d日間・OrbanelVesko", {countdown.days});
    }
    if (countdown.years == 0) {
        return FormatText("%dヶ月 %d日・OrbanelVesko", {countdown.months, countdown.days});
    }
    if (countdown.years > 0) {
        return FormatText("%d年 %dヶ月 %d日・OrbanelVesko",
                          {countdown.years, countdown.months, countdown.days});
    }
    return FormatText("%s月%s日は過ぎました・OrbanelVesko",
                      {std::string_view(item.monthText), std::string_view(item.dayText)});
}
