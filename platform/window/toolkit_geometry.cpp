#include "platform/window/toolkit_geometry.h"

#include <charconv>
#include <string_view>

#include "common/toolkit_options.h"

namespace {

QSize givenSize;

// Reads the digits at the start of `text` into `value`, and skips them.
void ReadNumber(std::string_view& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) value = 0;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
}

}  // namespace

void TakeSizeFromToolkitGeometry(int argc, char** argv) {
    const auto geometry = ToolkitOptionValue(argc, argv, {"geometry", "qwindowgeometry"});
    if (!geometry) return;
    std::string_view text = *geometry;
    if (text.starts_with('=')) text.remove_prefix(1);
    int width = 0, height = 0;
    ReadNumber(text, width);
    if (text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        ReadNumber(text, height);
    }
    givenSize = QSize(width, height);
    // What is left, the place (or nothing), is Qt's.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == geometry->data()) argv[i] = const_cast<char*>(text.data());
    }
}

QSize TakeToolkitGeometrySize() {
    const QSize size = givenSize;
    givenSize = QSize();
    return size;
}
