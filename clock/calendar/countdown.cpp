#include "clock/calendar/countdown.h"

#include "common/text_format.h"
#include "common/ui_text.h"
#include "common/wrap.h"

Countdown ComputeCountdown(const ScheduleItem& item, const ClockSnapshot& today) {
    Countdown result;
    int32_t month = item.month;
    int32_t year = item.year;
    if (item.day < today.day) {
        result.days = WrapSub(WrapAdd(item.day, today.daysInMonth), today.day);
        month = WrapSub(month, 1);
    } else {
        result.days = WrapSub(item.day, today.day);
    }
    if (month < today.month) {
        result.months = WrapSub(WrapAdd(month, 12), today.month);
        year = WrapSub(year, 1);
    } else {
        result.months = WrapSub(month, today.month);
    }
    result.years = year < today.year ? -1 : WrapSub(year, today.year);
    return result;
}

namespace {

std::string Count(const char* format, int32_t n) {
    return FormatText(format, {n});
}

// TRANSLATORS: two parts of the time left, "1 year" and "2 months 3 days".
std::string Joined(const std::string& first, const std::string& rest) {
    return FormatText(UiTextIn("time left", "%s %s"), {first, rest});
}

}  // namespace

std::string FormatTimeLeft(const Countdown& countdown) {
    const int32_t years = countdown.years, months = countdown.months, days = countdown.days;
    if (years == 0 && months == 0) {
        // TRANSLATORS: the days left when less than a month is.
        return Count(UiPlural("%d日間", "%d日間", days), days);
    }
    const std::string monthsDays = Joined(Count(UiPlural("%dヶ月", "%dヶ月", months), months),
                                          Count(UiPlural("%d日", "%d日", days), days));
    if (years == 0) return monthsDays;
    return Joined(Count(UiPlural("%d年", "%d年", years), years), monthsDays);
}

std::string FormatCountdownLine(const ScheduleItem& item, const Countdown& countdown) {
    const std::string_view month = item.monthText, day = item.dayText, label = item.label;
    if (countdown.years >= 0) {
        // TRANSLATORS: month and day as written in the schedule, the item's
        // label, the time left.
        return FormatText(UiText("%s月%s日 %sまで %s"),
                          {month, day, label, std::string_view(FormatTimeLeft(countdown))});
    }
    // TRANSLATORS: month and day as written in the schedule, the item's label.
    return FormatText(UiText("%s月%s日 %sは過ぎました"), {month, day, label});
}

bool DueWithinMonth(const Countdown& countdown) {
    return countdown.years == 0 && countdown.months == 0 && countdown.days >= 0;
}
