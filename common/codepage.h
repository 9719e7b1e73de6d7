#pragma once

#include <string>
#include <string_view>

// Texts inside the system are UTF-8. Code page 932 (Microsoft's Shift-JIS
// table) is the encoding of files written for the Japanese desktop: such a
// file is turned into UTF-8 as it is read (Utf8Decoder), and the colour tool
// writes its file in it.

// What stands for a character that CP932 lacks, as on Windows.
inline constexpr char kCp932Replacement = '?';

// UTF-8 to CP932. A character that CP932 lacks, or a byte that starts no
// character, becomes kCp932Replacement.
std::string Utf8ToCp932(std::string_view utf8);
