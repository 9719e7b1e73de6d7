#include "clock/face/pen_table.h"

#include <cstddef>

#include "clock/face/item_colors.h"

namespace {

struct PenRow {
    PenRole role;
    int item;
    int style;
    int width;
};

// The order in which the pens are created; items 6 and 7 are out of turn.
constexpr std::array<PenRow, 24> kPenRows = {{
    {PenRole::YellowHand, 0, PS_SOLID, 6}, {PenRole::GreenHand, 0, PS_SOLID, 4},
    {PenRole::Thick, 1, PS_SOLID, 3},      {PenRole::Thick, 6, PS_SOLID, 3},
    {PenRole::Thick, 2, PS_SOLID, 3},      {PenRole::Dial, 0, PS_SOLID, 2},
    {PenRole::Thick, 3, PS_SOLID, 3},      {PenRole::Thick, 4, PS_SOLID, 3},
    {PenRole::Thick, 5, PS_SOLID, 3},      {PenRole::Thick, 7, PS_SOLID, 3},
    {PenRole::Dotted, 1, PS_DOT, 1},       {PenRole::Dotted, 2, PS_DOT, 1},
    {PenRole::Dotted, 3, PS_DOT, 1},       {PenRole::Dotted, 4, PS_DOT, 1},
    {PenRole::Dotted, 5, PS_DOT, 1},       {PenRole::Dotted, 7, PS_DOT, 1},
    {PenRole::Dotted, 6, PS_DOT, 1},       {PenRole::Thin, 1, PS_SOLID, 1},
    {PenRole::Thin, 2, PS_SOLID, 1},       {PenRole::Thin, 3, PS_SOLID, 1},
    {PenRole::Thin, 4, PS_SOLID, 1},       {PenRole::Thin, 5, PS_SOLID, 1},
    {PenRole::Thin, 7, PS_SOLID, 1},       {PenRole::Thin, 6, PS_SOLID, 1},
}};

COLORREF PenColor(const PenRow& row, COLORREF dialColor) {
    switch (row.role) {
        case PenRole::YellowHand:
            return RGB(255, 255, 0);
        case PenRole::GreenHand:
            return RGB(0, 255, 0);
        case PenRole::Dial:
            return dialColor;
        default:
            return kItemColors[static_cast<size_t>(row.item - 1)];
    }
}

}  // namespace

PenTable::PenTable(COLORREF dialColor) {
    for (size_t i = 0; i < pens_.size(); ++i) {
        const PenRow& row = kPenRows[i];
        pens_[i].CreatePen(row.style, row.width, PenColor(row, dialColor));
    }
}

size_t PenTable::Row(PenRole role, int item) {
    const bool itemPen = role == PenRole::Thick || role == PenRole::Dotted || role == PenRole::Thin;
    for (size_t i = 0; i < kPenRows.size(); ++i) {
        if (kPenRows[i].role == role && (!itemPen || kPenRows[i].item == item)) return i;
    }
    return 0;  // no such item: unreachable for items 1 to 7
}

CPen& PenTable::Pen(PenRole role, int item) {
    return pens_[Row(role, item)];
}

int PenTable::Width(PenRole role, int item) {
    return kPenRows[Row(role, item)].width;
}
