#include "common/text_format.h"

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        size_t width = 0;
        for (++i; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
            width = width * 10 + static_cast<size_t>(format[i] - '0');
        }
        if (i == format.size()) break;
        const char directive = format[i];
        if (directive == '%') {
            out += '%';
            continue;
        }
        const FormatArg* arg = next != args.end() ? next++ : nullptr;
        if (directive == 'd' && arg && std::holds_alternative<int32_t>(*arg)) {
            std::string digits = std::to_string(std::get<int32_t>(*arg));
            if (digits.size() < width) out.append(width - digits.size(), ' ');
            out += digits;
        } else if (directive == 's' && arg && std::holds_alternative<std::string_view>(*arg)) {
            out += std::get<std::string_view>(*arg);
        }
    }
    return out;
}
