#include "clock/face/face_items.h"

#include <cstddef>

FaceItems CountDownItems(const ScheduleItem& firstItem, const OtherScheduleItems& otherItems,
                         const ClockSnapshot& today) {
    FaceItems result;
    result.items[0] = &firstItem;
    for (size_t i = 0; i < otherItems.size(); ++i) result.items[i + 1] = &otherItems[i];
    for (size_t i = 0; i < result.items.size(); ++i) {
        result.countdowns[i] = ComputeCountdown(*result.items[i], today);
    }
    return result;
}
