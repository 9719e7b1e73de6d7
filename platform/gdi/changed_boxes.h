#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// Where drawing has changed an image since the changes were last taken, for
// a surface that is shown in parts: the pixels of every box about to be drawn
// in are kept, and the rows and columns that end up different are what
// changed; anything drawn where it cannot be said beforehand changes the
// whole surface. A window sends only these to the screen, and a hand that
// moved a little leaves much of its box as it was.
class ChangedBoxes {
  public:
    // The pixels of `box` on `surface` are about to be drawn over. What boxes
    // kept before hold costs nothing; once the boxes hold a quarter of the
    // surface, sending all of it costs no more than comparing, and all of it
    // changes.
    void Keep(const QImage& surface, const QRect& box);
    // Something of unknown extent changed.
    void AddAll();
    // Nothing has changed; the room the kept pixels took is kept for the next.
    void Clear();

    // The boxes of `surface` whose pixels differ from what was kept: `surface`
    // itself after AddAll. Boxes that a single box covers as cheaply are one.
    std::vector<QRect> Within(const QImage& surface) const;

  private:
    struct Kept {
        QRect box;
        size_t first;  // its first pixel in pixels_, row after row
    };
    std::vector<Kept> kept_;
    std::vector<QRgb> pixels_;
    bool all_ = false;
    // The parts of a box that no kept box holds, and room to work them out.
    std::vector<QRect> fresh_, scratch_;
};
