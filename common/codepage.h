#pragma once

#include <string>
#include <string_view>

// Every text of the system is kept in code page 932 (Microsoft's Shift-JIS
// table, in which 0x8160 is the full-width tilde). Sources are UTF-8, so the
// Japanese literals go through Cp932() once; the user interface turns texts back
// into Unicode with Cp932ToUtf8() at its edge.

// What stands for a character that CP932 lacks, as on Windows.
inline constexpr char kCp932Replacement = '?';

// UTF-8 to CP932. A character that CP932 lacks becomes kCp932Replacement.
std::string Cp932(std::string_view utf8);

// CP932 to UTF-8. Bytes that are not valid CP932 become U+FFFD, one per byte.
std::string Cp932ToUtf8(std::string_view cp932);

// The length of the longest start of `cp932` that holds at most `cap` bytes
// and ends where a character ends.
size_t Cp932PrefixLength(std::string_view cp932, size_t cap);
