#include "clock/face/pen_table.h"

#include <cassert>

namespace {

struct RolePen {
    int width;
    COLORREF color;  // the dial's pen takes the dial colour instead
};

// Indexed by PenRole.
constexpr std::array<RolePen, 3> kRolePens = {{
    {6, RGB(255, 255, 0)},
    {4, RGB(0, 255, 0)},
    {2, 0},
}};

size_t Index(PenRole role) {
    return static_cast<size_t>(role);
}

}  // namespace

PenTable::PenTable(COLORREF dialColor) {
    for (size_t i = 0; i < rolePens_.size(); ++i) {
        const bool dial = i == Index(PenRole::Dial);
        rolePens_[i].CreatePen(PS_SOLID, kRolePens[i].width, dial ? dialColor : kRolePens[i].color);
    }
    for (size_t i = 0; i < itemPens_.size(); ++i) {
        const COLORREF color = kItemStyles[i].color;
        itemPens_[i].thick.CreatePen(PS_SOLID, 3, color);
        itemPens_[i].dotted.CreatePen(PS_DOT, 1, color);
        itemPens_[i].thin.CreatePen(PS_SOLID, 1, color);
    }
}

CPen& PenTable::Pen(PenRole role) {
    return rolePens_[Index(role)];
}

ItemPens& PenTable::ItemPensAt(size_t index) {
    assert(index < itemPens_.size());
    return itemPens_[index];
}

int PenTable::Width(PenRole role) {
    return kRolePens[Index(role)].width;
}
