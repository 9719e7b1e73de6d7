#include "platform/dialog/dialog_font.h"

#include "platform/text/qt_text.h"

QFont DialogFont(const std::string& fontName, int pointSize) {
    const QString family =
        fontName == "MS UI Gothic" ? QStringLiteral("IPAPGothic") : ToQString(fontName);
    return QFont(family, pointSize);
}
