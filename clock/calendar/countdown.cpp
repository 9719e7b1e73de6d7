#include "clock/calendar/countdown.h"

#include "common/text_format.h"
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

std::string FormatCountdownLine(const ScheduleItem& item, const Countdown& countdown) {
    static const std::string days = "%s月%s日 %sまで %d日間";
    static const std::string monthsDays = "%s月%s日 %sまで %dヶ月 %d日";
    static const std::string yearsMonthsDays = "%s月%s日 %sまで %d年 %dヶ月 %d日";
    static const std::string passed = "%s月%s日 %sは過ぎました";

    const std::string_view month = item.monthText, day = item.dayText, label = item.label;
    if (countdown.years == 0 && countdown.months == 0) {
        return FormatText(days, {month, day, label, countdown.days});
    }
    if (countdown.years == 0) {
        return FormatText(monthsDays, {month, day, label, countdown.months, countdown.days});
    }
    if (countdown.years > 0) {
        return FormatText(yearsMonthsDays,
                          {month, day, label, countdown.years, countdown.months, countdown.days});
    }
    return FormatText(passed, {month, day, label});
}

bool DueWithinMonth(const Countdown& countdown) {
    return countdown.years == 0 && countdown.months == 0 && countdown.days >= 0;
}
