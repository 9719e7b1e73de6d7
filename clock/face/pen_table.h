#pragma once

#include <array>

#include "platform/gdi/gdi.h"

enum class PenRole { YellowHand, GreenHand, Dial, Thick, Dotted, Thin };

// The 24 pens of one paint pass, created in the fixed order of the pen table
// and destroyed with the table, last created first.
class PenTable {
  public:
    explicit PenTable(COLORREF dialColor);

    // `item` is 1 to 7 for the item pens (thick, dotted, thin) and unused for
    // the others.
    CPen& Pen(PenRole role, int item = 0);
    // The width in pixels of the pen of `role` and `item`, as Pen takes them.
    static int Width(PenRole role, int item = 0);

  private:
    static size_t Row(PenRole role, int item);

    std::array<CPen, 24> pens_;
};
