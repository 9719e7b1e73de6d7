#include "clock/window/accessible_face.h"

#include "clock/face/face_description.h"

bool AccessibleFace::SameMinute(const ClockSnapshot& snapshot) const {
    return snapshot.year == minute_.year && snapshot.month == minute_.month &&
           snapshot.day == minute_.day && snapshot.weekday == minute_.weekday &&
           snapshot.hour == minute_.hour && snapshot.minute == minute_.minute;
}

std::optional<std::string> AccessibleFace::Update(const ClockSnapshot& snapshot,
                                                  const ScheduleItem& firstItem,
                                                  const OtherScheduleItems& otherItems) {
    // Compared where they stand, as each second asks: copies only on a change.
    if (composed_ && SameMinute(snapshot) && firstItem == firstItem_ && otherItems == otherItems_) {
        return std::nullopt;
    }
    composed_ = true;
    minute_ = snapshot;
    firstItem_ = firstItem;
    otherItems_ = otherItems;
    std::string description = DescribeFace(snapshot, firstItem, otherItems);
    if (description == description_) return std::nullopt;
    description_ = description;
    return description;
}
