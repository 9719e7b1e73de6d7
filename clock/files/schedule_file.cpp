#include "clock/files/schedule_file.h"

#include <cstddef>
#include <optional>
#include <string>

#include "common/decimal.h"
#include "common/files_folder.h"
#include "common/line_reader.h"

namespace {

constexpr size_t kLinesPerItem = 6;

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

ScheduleRead ReadScheduleFile(ScheduleItem& firstItem, OtherScheduleItems& otherItems) {
    otherItems.fill(ScheduleItem{});
    const std::optional<std::string> path = PathInFilesFolder(kScheduleFileName);
    if (!path) return ScheduleRead::kNotOpened;
    LineReader reader(path->c_str(), kScheduleItemCount * kLinesPerItem);
    if (!reader.IsOpen()) return ScheduleRead::kNotOpened;
    ScheduleItem first;
    OtherScheduleItems others;
    ReadItem(reader, first);
    for (ScheduleItem& item : others) ReadItem(reader, item);
    // A read that failed part way is as good as no file.
    if (reader.Failed()) return ScheduleRead::kNotOpened;
    firstItem = std::move(first);
    otherItems = std::move(others);
    return reader.Unsettled() ? ScheduleRead::kUnsettled : ScheduleRead::kRead;
}
