#include "clock/files/schedule_file.h"

#include "common/decimal.h"
#include "common/line_reader.h"

namespace {

void ReadItem(LineReader& reader, ScheduleItem& item) {
    item.label = reader.Next();
    item.markFlag = DecimalValue(reader.Next());
    item.textFlag = DecimalValue(reader.Next());
    item.year = DecimalValue(reader.Next());
    item.monthText = reader.Next();
    item.month = DecimalValue(item.monthText);
    item.dayText = reader.Next();
    item.day = DecimalValue(item.dayText);
}

}  // namespace

void ReadScheduleFile(ScheduleItem& firstItem, OtherScheduleItems& otherItems) {
    otherItems.fill(ScheduleItem{});
    LineReader reader(kScheduleFileName);
    if (!reader.IsOpen()) return;
    ReadItem(reader, firstItem);
    for (ScheduleItem& item : otherItems) ReadItem(reader, item);
}

void ReadFirstScheduleItem(ScheduleItem& firstItem) {
    LineReader reader(kScheduleFileName);
    if (reader.IsOpen()) ReadItem(reader, firstItem);
}
