#include "common/x_geometry.h"

#include <charconv>

namespace {

// Reads a number at the start of `text` (with a sign where `signed_`), and
// skips it; nothing when none is there.
std::optional<int> ReadNumber(std::string_view& text, bool signed_) {
    if (text.empty() || (!signed_ && (text[0] == '-' || text[0] == '+'))) return std::nullopt;
    // from_chars takes a '-' but not a '+', and one sign only.
    const bool plus = signed_ && text[0] == '+';
    if (plus && text.size() > 1 && text[1] == '-') return std::nullopt;
    const char* first = text.data() + (plus ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

// An offset at the start of `text`, the sign before it telling the edge.
std::optional<EdgeOffset> ReadOffset(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const bool fromFarEdge = text[0] == '-';
    text.remove_prefix(1);
    const std::optional<int> distance = ReadNumber(text, true);
    if (!distance) return std::nullopt;
    return EdgeOffset{*distance, fromFarEdge};
}

}  // namespace

XGeometry ParseXGeometry(std::string_view text) {
    XGeometry geometry;
    if (text.starts_with('=')) text.remove_prefix(1);
    if (const auto width = ReadNumber(text, false)) geometry.width = *width;
    if (text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        const auto height = ReadNumber(text, false);
        if (!height) return {};
        geometry.height = *height;
    }
    if (!text.empty()) {
        geometry.x = ReadOffset(text);
        if (!geometry.x) return {};
        if (!text.empty()) {
            geometry.y = ReadOffset(text);
            if (!geometry.y) return {};
        }
    }
    if (!text.empty()) return {};
    return geometry;
}
