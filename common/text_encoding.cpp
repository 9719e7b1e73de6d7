#include "common/text_encoding.h"

namespace {

// What a lead byte starts: the number of continuation bytes and the range of
// the first of them (the ranges that keep out overlong forms, surrogates and
// values past U+10FFFF). Nothing for a byte that starts no character.
struct Lead {
    int continuations;
    unsigned char low, high;
};

std::optional<Lead> LeadOf(unsigned char byte) {
    if (byte < 0x80) return Lead{0, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return Lead{1, 0x80, 0xBF};
    if (byte == 0xE0) return Lead{2, 0xA0, 0xBF};
    if (byte == 0xED) return Lead{2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return Lead{2, 0x80, 0xBF};
    if (byte == 0xF0) return Lead{3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return Lead{3, 0x80, 0xBF};
    if (byte == 0xF4) return Lead{3, 0x80, 0x8F};
    return std::nullopt;
}

}  // namespace

std::optional<ByteOrderMark> FindByteOrderMark(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF")) return ByteOrderMark{TextEncoding::kUtf8, 3};
    if (head.starts_with("\xFF\xFE")) return ByteOrderMark{TextEncoding::kUtf16Le, 2};
    if (head.starts_with("\xFE\xFF")) return ByteOrderMark{TextEncoding::kUtf16Be, 2};
    return std::nullopt;
}

void Utf8Check::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (failed_) return;
        const auto byte = static_cast<unsigned char>(c);
        if (pending_ > 0) {
            failed_ = byte < low_ || byte > high_;
            --pending_;
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        const std::optional<Lead> lead = LeadOf(byte);
        if (!lead) {
            failed_ = true;
            return;
        }
        if (lead->continuations == 0) continue;
        sawNonAscii_ = true;
        pending_ = lead->continuations;
        low_ = lead->low;
        high_ = lead->high;
    }
}

size_t Utf8CharLength(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const std::optional<Lead> lead = LeadOf(static_cast<unsigned char>(bytes[0]));
    if (!lead) return 0;
    const auto length = static_cast<size_t>(lead->continuations) + 1;
    if (bytes.size() < length) return 0;
    Utf8Check check;
    check.Feed(bytes.substr(0, length));
    return check.Failed() ? 0 : length;
}

size_t Utf8PrefixLength(std::string_view utf8, size_t cap) {
    if (utf8.size() <= cap) return utf8.size();
    size_t end = cap;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return end;
}

const char* IconvName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::kCp932:
            // Microsoft's table: 0x8160 is U+FF5E, where plain Shift-JIS has
            // the wave dash.
            return "CP932";
        case TextEncoding::kUtf16Le:
            return "UTF-16LE";
        case TextEncoding::kUtf16Be:
            return "UTF-16BE";
        case TextEncoding::kUtf8:
            break;
    }
    return "UTF-8";
}
