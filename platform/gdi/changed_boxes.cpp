#include "platform/gdi/changed_boxes.h"

#include <cstring>

namespace {

qint64 Area(const QRect& box) {
    return static_cast<qint64>(box.width()) * box.height();
}

// True when sending the box around both costs no more pixels than sending
// the two (their overlap counted twice).
bool JoinCheaply(const QRect& a, const QRect& b) {
    return Area(a.united(b)) <= Area(a) + Area(b);
}

// Adds a changed box to `boxes`: one inside a box there costs nothing, and
// two that a single box covers as cheaply become one.
void Join(std::vector<QRect>& boxes, const QRect& box) {
    if (box.isEmpty()) return;
    QRect joined = box;
    // Joining may make a box that meets others it can join in turn.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (it->contains(joined)) return;
            if (joined.contains(*it) || JoinCheaply(joined, *it)) {
                joined = joined.united(*it);
                boxes.erase(it);
                grew = true;
                break;
            }
        }
    }
    boxes.push_back(joined);
}

const QRgb* Row(const QImage& surface, int y) {
    return reinterpret_cast<const QRgb*>(surface.constScanLine(y));
}

// Replaces each part of `parts` that `cut` meets with up to four boxes
// around the overlap: the rows above it, the columns beside it, the rows below.
void Subtract(std::vector<QRect>& parts, const QRect& cut, std::vector<QRect>& scratch) {
    scratch.clear();
    for (const QRect& part : parts) {
        const QRect overlap = part & cut;
        if (overlap.isEmpty()) {
            scratch.push_back(part);
            continue;
        }
        if (part.top() < overlap.top()) {
            scratch.emplace_back(part.left(), part.top(), part.width(), overlap.top() - part.top());
        }
        if (part.left() < overlap.left()) {
            scratch.emplace_back(part.left(), overlap.top(), overlap.left() - part.left(),
                                 overlap.height());
        }
        if (overlap.right() < part.right()) {
            scratch.emplace_back(overlap.right() + 1, overlap.top(), part.right() - overlap.right(),
                                 overlap.height());
        }
        if (overlap.bottom() < part.bottom()) {
            scratch.emplace_back(part.left(), overlap.bottom() + 1, part.width(),
                                 part.bottom() - overlap.bottom());
        }
    }
    parts.swap(scratch);
}

}  // namespace

void ChangedBoxes::Keep(const QImage& surface, const QRect& box) {
    if (all_) return;
    const QRect within = box & surface.rect();
    if (within.isEmpty()) return;
    // Only what no box kept before holds: the rest may already be drawn over,
    // and that box knows what it was. So each pixel is compared once.
    fresh_.assign(1, within);
    for (const Kept& before : kept_) {
        if (before.box.contains(within)) return;
        if (before.box.intersects(within)) Subtract(fresh_, before.box, scratch_);
    }
    qint64 keeping = static_cast<qint64>(pixels_.size());
    for (const QRect& part : fresh_) keeping += Area(part);
    if (keeping > Area(surface.rect()) / 4 || surface.depth() != 32) {
        AddAll();
        return;
    }
    for (const QRect& part : fresh_) {
        kept_.push_back({part, pixels_.size()});
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb* row = Row(surface, y) + part.left();
            pixels_.insert(pixels_.end(), row, row + part.width());
        }
    }
}

void ChangedBoxes::AddAll() {
    Clear();
    all_ = true;
}

void ChangedBoxes::Clear() {
    all_ = false;
    kept_.clear();
    pixels_.clear();
}

std::vector<QRect> ChangedBoxes::Within(const QImage& surface) const {
    const QRect whole = surface.rect();
    if (all_) return whole.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{whole};
    std::vector<QRect> changed;
    for (const Kept& kept : kept_) {
        if (!whole.contains(kept.box)) continue;  // the surface is not the one kept from
        const int left = kept.box.left(), width = kept.box.width();
        const QRgb* was = pixels_.data() + kept.first;
        QRect run;  // changed rows one after another, as wide as their changes
        for (int y = kept.box.top(); y <= kept.box.bottom(); ++y, was += width) {
            const QRgb* now = Row(surface, y) + left;
            // Most rows are as they were: compared whole first, many pixels at a time.
            if (std::memcmp(was, now, sizeof(QRgb) * static_cast<size_t>(width)) == 0) {
                Join(changed, run);
                run = QRect();
                continue;
            }
            int first = 0, last = width - 1;
            while (was[first] == now[first]) ++first;
            while (was[last] == now[last]) --last;
            const QRect row(left + first, y, last - first + 1, 1);
            run = run.isEmpty() ? row : run.united(row);
        }
        Join(changed, run);
    }
    return changed;
}
