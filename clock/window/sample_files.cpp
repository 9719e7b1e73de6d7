#include "clock/window/sample_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

#include "clock/files/schedule_file.h"
#include "common/color_settings.h"
#include "common/ui_text.h"

namespace {

using namespace std::chrono;

struct SampleItem {
    const char* label;
    int markFlag;
    int textFlag;
    days dayOffset;
    months monthOffset;
};

year_month_day Later(const ClockSnapshot& today, const SampleItem& item) {
    year_month_day date = year{today.year} / month{static_cast<unsigned>(today.month)} /
                          day{static_cast<unsigned>(today.day)};
    date += item.monthOffset;
    if (!date.ok()) date = date.year() / date.month() / last;
    return sys_days(date) + item.dayOffset;
}

void WriteNew(const char* name, std::string_view text) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    close(fd);
}

}  // namespace

std::string SampleSchedule(const ClockSnapshot& today) {
    const SampleItem items[] = {
        {UiText("企画書の提出"), 1, 1, days{12}, months{0}},
        {UiText("健康診断"), 1, 1, days{20}, months{0}},
        {UiText("確定申告"), 1, 1, days{-10}, months{0}},
        {UiText("誕生日"), 1, 0, days{0}, months{3}},
        {UiText("旅行"), 0, 1, days{0}, months{14}},
        {UiText("更新手続き"), 1, 1, days{5}, months{0}},
        {UiText("記念日"), 1, 1, days{0}, months{24}},
    };
    std::string text;
    for (const SampleItem& item : items) {
        const year_month_day date = Later(today, item);
        for (const std::string& line :
             {std::string(item.label), std::to_string(item.markFlag), std::to_string(item.textFlag),
              std::to_string(static_cast<int>(date.year())),
              std::to_string(static_cast<unsigned>(date.month())),
              std::to_string(static_cast<unsigned>(date.day()))}) {
            text += line + "\r\n";
        }
    }
    return text;
}

std::string SampleColorSettings() {
    // Dark blue, mist, transparency 90 (opacity 235 of 255).
    return "0\r\n64\r\n160\r\n0\r\n90\r\n";
}

void WriteSampleFiles() {
    WriteNew(kScheduleFileName, SampleSchedule(TakeClockSnapshot()));
    WriteNew(kColorSettingsFileName, SampleColorSettings());
}
