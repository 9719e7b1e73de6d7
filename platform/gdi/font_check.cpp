#include "platform/gdi/font_check.h"

#include <QFontDatabase>

#include <cstdio>

#include "platform/gdi/gdi_internal.h"
#include "platform/text/app_name.h"

void WarnIfNoJapaneseFont() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    EnsureGuiApplication();
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return;
    std::fprintf(stderr,
                 "%s: no installed font has Japanese characters, so the texts show as boxes;"
                 " install fonts-ipafont-gothic (or fonts-vlgothic, fonts-noto-cjk)\n",
                 AfxGetAppName());
}
