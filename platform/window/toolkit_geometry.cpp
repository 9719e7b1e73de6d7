#include "platform/window/toolkit_geometry.h"

#include <cctype>

#include "common/toolkit_options.h"

namespace {

bool sizeGiven = false;

}  // namespace

void NoteToolkitGeometry(int argc, const char* const* argv) {
    // As Qt reads it: a leading number is the width, an 'x' the height.
    const auto geometry = ToolkitOptionValue(argc, argv, {"geometry", "qwindowgeometry"});
    sizeGiven =
        geometry && !geometry->empty() &&
        (std::isdigit(static_cast<unsigned char>(geometry->front())) || geometry->front() == 'x');
}

bool TakeToolkitGeometrySize() {
    const bool given = sizeGiven;
    sizeGiven = false;
    return given;
}
