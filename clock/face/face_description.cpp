#include "clock/face/face_description.h"

#include "clock/face/face_items.h"
#include "clock/face/text_panel.h"

std::string TimeTextToTheMinute(const ClockSnapshot& snapshot) {
    // The seconds are the last group, after the last space; a space byte is
    // never part of a double-byte character.
    std::string text = FormatTimeText(snapshot);
    const size_t seconds = text.find_last_of(' ');
    if (seconds == std::string::npos) return text;
    const size_t end = text.find_last_not_of(' ', seconds);
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string DescribeFace(const ClockSnapshot& snapshot, const ScheduleItem& firstItem,
                         const OtherScheduleItems& otherItems) {
    std::string description = WeekdayName(snapshot.weekday);
    description += '\n';
    description += TimeTextToTheMinute(snapshot);
    description += '\n';
    description += FormatDateText(snapshot);
    const CountdownLines lines =
        FormatCountdownLines(CountDownItems(firstItem, otherItems, snapshot));
    for (const CountdownLine& line : lines) {
        if (!line.present) continue;
        description += '\n';
        description += line.text;
    }
    return description;
}
