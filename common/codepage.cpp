#include "common/codepage.h"

#include <iconv.h>

#include <algorithm>

#include "common/iconv_append.h"
#include "common/text_encoding.h"

std::string Utf8ToCp932(std::string_view utf8) {
    iconv_t cd = iconv_open(IconvName(TextEncoding::kCp932), IconvName(TextEncoding::kUtf8));
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(utf8.size(), kCp932Replacement);
    std::string cp932;
    const size_t cutOff = IconvAppend(cd, utf8, cp932, [&cp932](std::string_view rest) {
        cp932 += kCp932Replacement;
        return std::max<size_t>(Utf8CharLength(rest), 1);
    });
    if (cutOff > 0) cp932 += kCp932Replacement;
    iconv_close(cd);
    return cp932;
}
