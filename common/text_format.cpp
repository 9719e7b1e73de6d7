#include "common/text_format.h"

namespace {

size_t ReadNumber(std::string_view format, size_t& i) {
    size_t value = 0;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
        value = value * 10 + static_cast<size_t>(format[i] - '0');
    }
    return value;
}

void AppendNumber(std::string& out, int32_t value, size_t width, bool zeros) {
    std::string digits = std::to_string(value);
    if (digits.size() >= width) {
        out += digits;
    } else if (zeros) {
        const size_t sign = value < 0 ? 1 : 0;
        out.append(digits, 0, sign);
        out.append(width - digits.size(), '0');
        out.append(digits, sign);
    } else {
        out.append(width - digits.size(), ' ');
        out += digits;
    }
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        ++i;
        bool zeros = i < format.size() && format[i] == '0';
        size_t width = ReadNumber(format, i);
        size_t position = 0;
        if (i < format.size() && format[i] == '$' && width > 0) {
            position = width;
            ++i;
            zeros = i < format.size() && format[i] == '0';
            width = ReadNumber(format, i);
        }
        if (i == format.size()) break;
        const char directive = format[i];
        if (directive == '%') {
            out += '%';
            continue;
        }
        const FormatArg* arg = nullptr;
        if (position > 0) {
            if (position <= args.size()) arg = args.begin() + (position - 1);
        } else if (next != args.end()) {
            arg = next++;
        }
        if (directive == 'd' && arg && std::holds_alternative<int32_t>(*arg)) {
            AppendNumber(out, std::get<int32_t>(*arg), width, zeros);
        } else if (directive == 's' && arg && std::holds_alternative<std::string_view>(*arg)) {
            out += std::get<std::string_view>(*arg);
        }
    }
    return out;
}
