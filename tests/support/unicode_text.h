#pragma once

#include <string>
#include <string_view>

// The same text as other editors save it, for tests of the file readers.

// The code points of `utf8`, valid UTF-8.
std::u32string CodePoints(std::string_view utf8);

// `utf8` in UTF-16, little- or big-endian, without a byte-order mark.
std::string Utf16(std::string_view utf8, bool bigEndian);

// `cp932`, bytes of code page 932, in UTF-8.
std::string Cp932ToUtf8(std::string_view cp932);

// The byte-order marks that name each encoding.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
