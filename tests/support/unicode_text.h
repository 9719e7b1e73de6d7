#pragma once

#include <string>
#include <string_view>

// The same text as other editors save it, for tests of the file readers.

// `utf8` in UTF-16, little- or big-endian, without a byte-order mark.
std::string Utf16(std::string_view utf8, bool bigEndian);

// The byte-order marks that name each encoding.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
