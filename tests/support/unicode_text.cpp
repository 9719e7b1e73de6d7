#include "tests/support/unicode_text.h"

#include <cstdint>

namespace {

void AppendUnit(std::string& out, uint32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

}  // namespace

// The tests' texts are valid UTF-8, written in the sources.
std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
        i += static_cast<size_t>(length);
        if (code < 0x10000) {
            AppendUnit(out, code, bigEndian);
        } else {
            AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return out;
}
