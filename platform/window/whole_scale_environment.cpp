#include "platform/window/whole_scale_environment.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
// Set, it overrides the policy the program asks for.
constexpr char kRoundingPolicy[] = "QT_SCALE_FACTOR_ROUNDING_POLICY";

// One factor, as Qt reads it (a C-locale number), made whole.
QByteArray WholeFactor(const QByteArray& factor) {
    bool ok = false;
    const double value = factor.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return factor;
    // A scale below 1 crops what a window shows.
    return QByteArray::number(std::max(1.0, std::round(value)), 'f', 0);
}

}  // namespace

QByteArray WholeScaleFactors(const QByteArray& factors) {
    QList<QByteArray> specs = factors.split(';');
    for (QByteArray& spec : specs) {
        // Screen names may hold '=' themselves; the factor follows the last.
        const qsizetype equals = spec.lastIndexOf('=');
        spec = spec.left(equals + 1) + WholeFactor(spec.mid(equals + 1));
    }
    return specs.join(';');
}

WholeScaleEnvironment::WholeScaleEnvironment() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    for (const char* name : {kScaleFactor, kScreenScaleFactors, kRoundingPolicy}) {
        if (qEnvironmentVariableIsSet(name)) saved_.emplace_back(name, qgetenv(name));
    }
    for (const auto& [name, value] : saved_) {
        if (name == kRoundingPolicy) {
            qunsetenv(name);
        } else {
            qputenv(name, WholeScaleFactors(value));
        }
    }
}

WholeScaleEnvironment::~WholeScaleEnvironment() {
    for (const auto& [name, value] : saved_) qputenv(name, value);
}
