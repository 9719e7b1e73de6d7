#include "platform/gdi/changed_boxes.h"

#include <algorithm>

namespace {

qint64 Area(const QRect& box) {
    return static_cast<qint64>(box.width()) * box.height();
}

// True when sending the box around both costs no more pixels than sending
// the two (their overlap counted twice).
bool JoinCheaply(const QRect& a, const QRect& b) {
    return Area(a.united(b)) <= Area(a) + Area(b);
}

}  // namespace

void ChangedBoxes::Add(const QRect& box) {
    if (box.isEmpty() || all_) return;
    QRect joined = box;
    // Joining may make a box that meets others it can join in turn.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
            if (it->contains(joined)) return;
            if (joined.contains(*it) || JoinCheaply(joined, *it)) {
                joined = joined.united(*it);
                boxes_.erase(it);
                grew = true;
                break;
            }
        }
    }
    boxes_.push_back(joined);
}

std::vector<QRect> ChangedBoxes::Within(const QRect& bounds) const {
    if (all_) return bounds.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{bounds};
    std::vector<QRect> within;
    for (const QRect& box : boxes_) {
        const QRect clipped = box.intersected(bounds);
        if (!clipped.isEmpty()) within.push_back(clipped);
    }
    return within;
}
