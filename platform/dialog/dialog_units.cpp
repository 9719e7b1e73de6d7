#include "platform/dialog/dialog_units.h"

#include <QFontMetrics>

#include "platform/dialog/dialog_font.h"

namespace {

// a × b / c rounded half away from zero, without overflow for dialog sizes.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits MeasureDialogBaseUnits(const std::string& fontName, int pointSize) {
    const QFontMetrics metrics(DialogFont(fontName, pointSize));
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

CRect MapDialogRect(int x, int y, int cx, int cy, DialogBaseUnits units) {
    const int left = MulDiv(x, units.cx, 4);
    const int top = MulDiv(y, units.cy, 8);
    return {left, top, left + MulDiv(cx, units.cx, 4), top + MulDiv(cy, units.cy, 8)};
}
