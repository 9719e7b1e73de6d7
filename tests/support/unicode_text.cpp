#include "tests/support/unicode_text.h"

#include <cstdint>

#include "common/utf8_decoder.h"

namespace {

void AppendUnit(std::string& out, uint32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

}  // namespace

// The tests' texts are valid UTF-8, written in the sources.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
        i += static_cast<size_t>(length);
        out += code;
    }
    return out;
}

std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    for (const char32_t code : CodePoints(utf8)) {
        if (code < 0x10000) {
            AppendUnit(out, code, bigEndian);
        } else {
            AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    Utf8Decoder decoder(TextEncoding::kCp932);
    std::string out;
    decoder.Convert(cp932, out);
    decoder.Finish(out);
    return out;
}
