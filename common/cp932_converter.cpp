#include "common/cp932_converter.h"

#include <algorithm>

#include "common/codepage.h"
#include "common/iconv_append.h"

namespace {

const char* IconvName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::kUtf16Le:
            return "UTF-16LE";
        case TextEncoding::kUtf16Be:
            return "UTF-16BE";
        default:
            return "UTF-8";
    }
}

}  // namespace

Cp932Converter::Cp932Converter(TextEncoding from)
    : from_(from), cd_(iconv_open("CP932", IconvName(from))) {}

Cp932Converter::~Cp932Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
}

void Cp932Converter::Convert(std::string_view bytes, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
        out.append(bytes.size(), kCp932Replacement);
        return;
    }
    std::string joined;
    if (!cutOff_.empty()) {
        joined = cutOff_;
        joined.append(bytes);
        bytes = joined;
        cutOff_.clear();
    }
    const size_t cutOff = IconvAppend(cd_, bytes, out, [this, &out](std::string_view rest) {
        out += kCp932Replacement;
        return UnconvertibleLength(rest);
    });
    cutOff_.assign(bytes.substr(bytes.size() - cutOff));
}

void Cp932Converter::Finish(std::string& out) {
    if (!cutOff_.empty()) out += kCp932Replacement;
    cutOff_.clear();
}

size_t Cp932Converter::UnconvertibleLength(std::string_view rest) const {
    if (from_ == TextEncoding::kUtf8) return std::max<size_t>(Utf8CharLength(rest), 1);
    if (rest.size() < 4) return std::min<size_t>(rest.size(), 2);
    // A pair of surrogates is one character; anything else one unit.
    const size_t high = from_ == TextEncoding::kUtf16Le ? 1 : 0;
    const auto isHigh = [&](size_t unit) {
        return (static_cast<unsigned char>(rest[unit + high]) & 0xFC) == 0xD8;
    };
    const auto isLow = [&](size_t unit) {
        return (static_cast<unsigned char>(rest[unit + high]) & 0xFC) == 0xDC;
    };
    return isHigh(0) && isLow(2) ? 4 : 2;
}
