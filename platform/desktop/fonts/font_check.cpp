#include "platform/desktop/fonts/font_check.h"

#include <QFontDatabase>

#include <cstdio>

#include "platform/desktop/fonts/font_application.h"
#include "platform/desktop/fonts/font_families.h"
#include "platform/text/app_name.h"

void WarnOfMissingFonts() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    EnsureGuiApplication();
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        std::fprintf(stderr,
                     "%s: no installed font has Japanese characters, so the texts show as boxes;"
                     " install fonts-ipafont-gothic (or fonts-vlgothic, fonts-noto-cjk)\n",
                     AfxGetAppName());
    }
    if (!FirstInstalledFamily(PanelFontFamilies())) {
        std::fprintf(stderr,
                     "%s: GNU Unifont is not installed, so the texts in the face's corners take"
                     " another font, of other widths; install fonts-unifont\n",
                     AfxGetAppName());
    }
}
