#include "platform/desktop/fonts/font_families.h"

#include <QFontDatabase>

#include "platform/desktop/fonts/fontconfig_family.h"

std::optional<QString> FirstInstalledFamily(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        // Under a locale whose language a font has a name in, Qt lists it by
        // that name alone (IPAゴシック under Japanese), yet finds it by any:
        // fontconfig is asked only for a name Qt does not list.
        if (installed.contains(family, Qt::CaseInsensitive) || FontconfigHasFamily(family)) {
            return family;
        }
    }
    return std::nullopt;
}

const QStringList& PanelFontFamilies() {
    static const QStringList families{"Unifont-JP", "Unifont"};
    return families;
}
