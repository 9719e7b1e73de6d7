#include "common/utf8_decoder.h"

#include <algorithm>

#include "common/iconv_append.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

Utf8Decoder::Utf8Decoder(TextEncoding from) : from_(from) {}

Utf8Decoder::~Utf8Decoder() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
}

void Utf8Decoder::Convert(std::string_view bytes, std::string& out) {
    // ASCII at a character's start stands for itself in either byte encoding:
    // a line of megabytes costs its copy, not a conversion.
    const bool byteEncoding = from_ == TextEncoding::kCp932 || from_ == TextEncoding::kUtf8;
    if (byteEncoding && cutOff_.empty() &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        out.append(bytes);
        return;
    }
    std::string joined;
    if (!cutOff_.empty()) {
        joined = cutOff_;
        joined.append(bytes);
        bytes = joined;
        cutOff_.clear();
    }
    size_t cutOff = 0;
    if (from_ == TextEncoding::kUtf8) {
        cutOff = CheckUtf8(bytes, out);
    } else if (Converter() == reinterpret_cast<iconv_t>(-1)) {
        for (size_t i = 0; i < bytes.size(); ++i) out.append(kReplacement);
    } else {
        cutOff = IconvAppend(cd_, bytes, out, [this, &out](std::string_view rest) {
            out.append(kReplacement);
            return std::min(rest.size(), InvalidLength());
        });
    }
    cutOff_.assign(bytes.substr(bytes.size() - cutOff));
}

void Utf8Decoder::Finish(std::string& out) {
    if (!cutOff_.empty()) out.append(kReplacement);
    cutOff_.clear();
}

size_t Utf8Decoder::CheckUtf8(std::string_view bytes, std::string& out) {
    size_t at = 0;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        if (const size_t length = Utf8CharLength(rest)) {
            out.append(rest.substr(0, length));
            at += length;
            continue;
        }
        // Fewer bytes than a character has, and none of them wrong so far.
        Utf8Check start;
        start.Feed(rest);
        if (!start.Failed() && rest.size() < 4) return rest.size();
        out.append(kReplacement);
        ++at;
    }
    return 0;
}

iconv_t Utf8Decoder::Converter() {
    if (!converterOpened_) {
        converterOpened_ = true;
        cd_ = iconv_open("UTF-8", IconvName(from_));
    }
    return cd_;
}

size_t Utf8Decoder::InvalidLength() const {
    // A code page 932 byte that starts no character, or a UTF-16 unit that is
    // half of no pair.
    return from_ == TextEncoding::kCp932 ? 1 : 2;
}
