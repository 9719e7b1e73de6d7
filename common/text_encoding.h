#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// How the bytes of a text file stand for its characters. Each file is read in
// the encoding it was written in, decided as a careful editor decides: a
// byte-order mark names it; else bytes that are valid UTF-8 and not all ASCII
// are UTF-8 (what Linux editors write); else code page 932. An ASCII file reads
// the same either way.
enum class TextEncoding { kCp932, kUtf8, kUtf16Le, kUtf16Be };

struct ByteOrderMark {
    TextEncoding encoding;
    size_t length;  // bytes of the mark, which are no part of the text
};

// The byte-order mark that `head`, the first bytes of a file, starts with, or
// nothing. A file's first three bytes are enough to tell.
std::optional<ByteOrderMark> FindByteOrderMark(std::string_view head);

// Tells whether bytes, fed piece by piece wherever the pieces split them, are
// valid UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
class Utf8Check {
  public:
    // Looks at the next bytes; after the first fault it looks at nothing more.
    void Feed(std::string_view bytes);

    // Some byte so far cannot be UTF-8: feeding more changes nothing.
    bool Failed() const { return failed_; }
    // Everything fed is UTF-8 and holds a byte that is not ASCII. A character
    // cut off at the end still counts: the file may be being written, or be
    // read only in part.
    bool IsUtf8WithNonAscii() const { return !failed_ && sawNonAscii_; }

  private:
    bool failed_ = false;
    bool sawNonAscii_ = false;
    int pending_ = 0;                         // continuation bytes still to come
    unsigned char low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

// The length of the UTF-8 character at the start of `bytes` (1 to 4), or 0
// when the bytes there are not UTF-8 or the character is cut off.
size_t Utf8CharLength(std::string_view bytes);

// The length of the longest start of `utf8` (valid UTF-8) that holds at most
// `cap` bytes and ends where a character ends.
size_t Utf8PrefixLength(std::string_view utf8, size_t cap);

// The name iconv knows `encoding` by.
const char* IconvName(TextEncoding encoding);
