#include "platform/desktop/scale/scale_environment.h"

#include <QGuiApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/app_name.h"

namespace {

constexpr double kSmallestScale = 1;
constexpr double kLargestScale = 8;
constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
// Set, it overrides the policy the program asks for.
constexpr char kRoundingPolicy[] = "QT_SCALE_FACTOR_ROUNDING_POLICY";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

// A usable scale's value, from IsUsableScale's text.
double ScaleOf(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double scale = 0;
    std::from_chars(text.data(), text.data() + text.size(), scale);
    return scale;
}

// What one factor of a variable becomes.
std::string UsableFactor(std::string_view factor, bool wholePixels, bool& unusable) {
    if (Trimmed(factor).empty()) return std::string(factor);
    if (!IsUsableScale(factor)) {
        unusable = true;
        return "1";
    }
    if (!wholePixels) return std::string(factor);
    return std::to_string(static_cast<int>(std::round(ScaleOf(factor))));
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

UsableFactors UsableScaleFactors(std::string_view factors, bool wholePixels) {
    UsableFactors usable;
    for (size_t start = 0; start <= factors.size();) {
        const size_t end = std::min(factors.find(';', start), factors.size());
        const std::string_view entry = factors.substr(start, end - start);
        // A screen's name may come first, and may hold '=' itself: "DP-1=2".
        const size_t equals = entry.rfind('=');
        const size_t factorAt = equals == std::string_view::npos ? 0 : equals + 1;
        if (Trimmed(entry).empty()) {
            usable.factors.append(entry);
        } else {
            usable.factors.append(entry.substr(0, factorAt))
                .append(UsableFactor(entry.substr(factorAt), wholePixels, usable.hadUnusable));
        }
        if (end < factors.size()) usable.factors += ';';
        start = end + 1;
    }
    return usable;
}

ScaleEnvironment::ScaleEnvironment(bool wholePixels) {
    if (wholePixels) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        if (const char* policy = std::getenv(kRoundingPolicy)) {
            saved_.emplace_back(kRoundingPolicy, policy);
            unsetenv(kRoundingPolicy);
        }
    }
    for (const char* name : {kScaleFactor, kScreenScaleFactors}) {
        const char* value = std::getenv(name);
        if (!value || Trimmed(value).empty()) continue;
        const UsableFactors usable = UsableScaleFactors(value, wholePixels);
        if (usable.factors == value) continue;
        if (usable.hadUnusable) {
            std::fprintf(stderr,
                         "%s: %s=%s: the windows can be shown at scales from %g to %g; %s\n",
                         AfxGetAppName(), name, value, kSmallestScale, kLargestScale,
                         name == kScaleFactor ? "they show at 1"
                                              : "a screen of another scale shows them at 1");
        }
        saved_.emplace_back(name, value);
        setenv(name, usable.factors.c_str(), 1);
    }
}

ScaleEnvironment::~ScaleEnvironment() {
    for (const auto& [name, value] : saved_) setenv(name, value.c_str(), 1);
}
