#include "platform/window/scale_environment.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/text/app_name.h"

namespace {

constexpr double kSmallestScale = 1;
constexpr double kLargestScale = 8;
constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

// `outcome` ends the line: what is done instead.
void TellUnusable(const char* variable, const char* value, const char* outcome) {
    std::fprintf(stderr, "%s: %s=%s: the windows can be shown at scales from %g to %g; %s\n",
                 AfxGetAppName(), variable, value, kSmallestScale, kLargestScale, outcome);
}

}  // namespace

bool IsUsableScale(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // NaN fails both comparisons.
    return error == std::errc() && end == text.data() + text.size() && scale >= kSmallestScale &&
           scale <= kLargestScale;
}

std::optional<std::string> WithUsableScreenScales(std::string_view value) {
    std::string usable;
    bool changed = false;
    for (size_t start = 0; start <= value.size();) {
        const size_t end = std::min(value.find(';', start), value.size());
        std::string_view entry = value.substr(start, end - start);
        // A screen's name may come first: "DP-1=2".
        const size_t equals = entry.rfind('=');
        const size_t factorAt = equals == std::string_view::npos ? 0 : equals + 1;
        if (!Trimmed(entry).empty() && !IsUsableScale(entry.substr(factorAt))) {
            usable.append(entry.substr(0, factorAt)).append("1");
            changed = true;
        } else {
            usable.append(entry);
        }
        if (end < value.size()) usable += ';';
        start = end + 1;
    }
    if (!changed) return std::nullopt;
    return usable;
}

void KeepUsableScales() {
    const char* scale = std::getenv(kScaleFactor);
    if (scale && !Trimmed(scale).empty() && !IsUsableScale(scale)) {
        TellUnusable(kScaleFactor, scale, "they show at 1");
        setenv(kScaleFactor, "1", 1);
    }
    const char* screenScales = std::getenv(kScreenScaleFactors);
    if (!screenScales) return;
    if (const std::optional<std::string> usable = WithUsableScreenScales(screenScales)) {
        TellUnusable(kScreenScaleFactors, screenScales,
                     "a screen of another scale shows them at 1");
        setenv(kScreenScaleFactors, usable->c_str(), 1);
    }
}
