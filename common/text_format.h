#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using FormatArg = std::variant<int32_t, std::string_view>;

// printf-style formatting of the system's texts, limited to what they use:
// %d with an optional minimum width (right-aligned, padded with spaces, or
// with zeros after the sign when the width starts with 0: "%02d"), %s and %%.
// "%2$s" takes the second argument wherever it stands, so a translation can
// put the arguments in the order of its language. A %s argument is copied byte for byte, NUL bytes
// and '%' included, so a text read from a file can never act as a format. A directive whose
// argument is missing or of the other kind prints nothing.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);
