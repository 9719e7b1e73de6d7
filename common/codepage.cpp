#include "common/codepage.h"

#include <iconv.h>

#include "common/cp932_converter.h"
#include "common/iconv_append.h"

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

}  // namespace

std::string Cp932(std::string_view utf8) {
    std::string cp932;
    Cp932Converter converter(TextEncoding::kUtf8);
    converter.Convert(utf8, cp932);
    converter.Finish(cp932);
    return cp932;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(cp932);
    std::string out;
    // A byte that starts no character, or a lead byte cut off at the end.
    const size_t cutOff = IconvAppend(cd, cp932, out, [&out](std::string_view) {
        out.append(kReplacementUtf8);
        return size_t{1};
    });
    for (size_t i = 0; i < cutOff; ++i) out.append(kReplacementUtf8);
    iconv_close(cd);
    return out;
}

size_t Cp932PrefixLength(std::string_view cp932, size_t cap) {
    if (cp932.size() <= cap) return cp932.size();
    size_t end = 0;
    while (true) {
        const auto byte = static_cast<unsigned char>(cp932[end]);
        const size_t length =
            (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
        if (end + length > cap) return end;
        end += length;
    }
}
