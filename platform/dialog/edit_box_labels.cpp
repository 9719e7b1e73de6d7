#include "platform/dialog/edit_box_labels.h"

#include <algorithm>

namespace {

// The number of items of this kind in a row from `first`.
std::size_t RunLength(const std::vector<DialogItem>& items, std::size_t first,
                      DialogItemKind kind) {
    std::size_t end = first;
    while (end < items.size() && items[end].kind == kind) ++end;
    return end - first;
}

}  // namespace

std::vector<EditBoxLabel> EditBoxLabels(const std::vector<DialogItem>& items) {
    std::vector<EditBoxLabel> labels;
    std::size_t i = 0;
    while (i < items.size()) {
        const std::size_t texts = RunLength(items, i, DialogItemKind::Static);
        const std::size_t boxes = RunLength(items, i + texts, DialogItemKind::Edit);
        const std::size_t pairs = std::min(texts, boxes);
        for (std::size_t p = 0; p < pairs; ++p) {
            labels.push_back({i + texts - pairs + p, i + texts + p});
        }
        i += std::max<std::size_t>(texts + boxes, 1);
    }
    return labels;
}
