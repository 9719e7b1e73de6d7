#include "clock/window/title_text.h"

#include "clock/calendar/countdown.h"
#include "common/text_format.h"
#include "common/ui_text.h"

std::string FormatTitleText(const ScheduleItem& item, const ClockSnapshot& today) {
    if (item.textFlag != 1) return UiText("一番目の文字は非表示　OrbanelVesko");
    const Countdown countdown = ComputeCountdown(item, today);
    if (countdown.years >= 0) {
        // TRANSLATORS: the window title: item 1's time left.
        return FormatText(UiText("%s・OrbanelVesko"),
                          {std::string_view(FormatTimeLeft(countdown))});
    }
    // TRANSLATORS: the window title: month and day of item 1, as written.
    return FormatText(UiText("%s月%s日は過ぎました・OrbanelVesko"),
                      {std::string_view(item.monthText), std::string_view(item.dayText)});
}
