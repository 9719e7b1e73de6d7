#pragma once

#include <array>
#include <cstddef>

#include "clock/face/item_styles.h"
#include "platform/gdi/gdi.h"

enum class PenRole { YellowHand, GreenHand, Dial };

// The three pens of one schedule item, in its colour.
struct ItemPens {
    CPen thick;   // its line on the year ring and its band, 3 pixels
    CPen dotted;  // the arc of the days that remain
    CPen thin;    // the circles round its band
};

// The pens of one paint pass: the two calendar hands', the dial's, and three
// for each item; destroyed with the table, last created first.
class PenTable {
  public:
    explicit PenTable(COLORREF dialColor);

    CPen& Pen(PenRole role);
    // `index` 0 is item 1, below kScheduleItemCount.
    ItemPens& ItemPensAt(size_t index);
    // The width in pixels of the pen of `role`.
    static int Width(PenRole role);

  private:
    std::array<CPen, 3> rolePens_;
    std::array<ItemPens, kItemStyles.size()> itemPens_;
};
