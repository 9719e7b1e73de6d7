#include "clock/face/face_description.h"

#include "clock/face/face_items.h"
#include "clock/face/text_panel.h"

std::string DescribeFace(const ClockSnapshot& snapshot, const ScheduleItem& firstItem,
                         const OtherScheduleItems& otherItems) {
    std::string description = WeekdayName(snapshot.weekday);
    description += '\n';
    description += FormatTimeToTheMinute(snapshot);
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
