#pragma once

#include <cstddef>
#include <vector>

#include "platform/dialog/dialog_template.h"

struct EditBoxLabel {
    std::size_t label;    // index of the static text in the template's items
    std::size_t editBox;  // index of the edit box it names
};

// Which static text names which edit box for a screen reader: the static text
// right before the box in template order. Where a run of static texts stands
// before a run of boxes (a form laid out column by column), the two runs pair
// up in order, the texts nearest the boxes taking part: k texts before m boxes
// name the first min(k, m) boxes with the last min(k, m) texts. A box after
// any other control has no label.
std::vector<EditBoxLabel> EditBoxLabels(const std::vector<DialogItem>& items);
