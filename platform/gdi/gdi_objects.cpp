// Pens, fonts, bitmaps and the stock objects.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/desktop/fonts/font_families.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/text/qt_text.h"

namespace {

// Faces of the Windows desktop that Linux does not have, and the installed
// fonts (fontconfig family names) that stand in for them, best first.
struct FaceSubstitute {
    const char* face;
    QStringList substitutes;
};

const FaceSubstitute& GothicSubstitute() {
    static const FaceSubstitute gothic{"MS ゴシック",
                                       {"IPAGothic", "VL Gothic", "Noto Sans CJK JP"}};
    return gothic;
}

QStringList FontFamilies(const QString& face) {
    QStringList families{face};
    const FaceSubstitute& gothic = GothicSubstitute();
    if (face == QString::fromUtf8(gothic.face) || face == QStringLiteral("MS Gothic")) {
        families += gothic.substitutes;
    }
    return families;
}

// A font of `families` is made with the first installed one alone: it is the
// one Qt draws with, and given the others as well Qt works out, for every
// script it loads the font for, the whole list of fonts to fall back on (a
// sort of every installed font, most of what drawing the first face costs).
// A glyph the font lacks still comes from another font, found when needed.
QFont AliasedFont(const QStringList& families) {
    QFont font;
    const std::optional<QString> installed = FirstInstalledFamily(families);
    font.setFamilies(installed ? QStringList{*installed} : families);
    font.setStyleStrategy(QFont::NoAntialias);
    // Glyphs keep one shape at every scale of the screen: Qt would stop
    // hinting them once a screen scales, though they are drawn at their own
    // size and shown a pixel a square. Light hinting is what the desktop's
    // fonts ask for unless configured otherwise.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// The system font of the Japanese desktop has 8 × 16 half-width and 16 × 16
// full-width glyphs; GNU Unifont has exactly those metrics, and its Japanese
// edition draws kanji in their Japanese forms.
QFont SystemFont() {
    QFont font = AliasedFont(PanelFontFamilies());
    font.setPixelSize(16);
    return font;
}

GdiObject* NewPen(int style, int width, COLORREF color) {
    auto* object = new GdiObject(GdiKind::Pen);
    object->penStyle = style;
    object->penWidth = width;
    object->penColor = color;
    QPen& pen = object->qpen;
    pen.setColor(ToQColor(color));
    if (style == PS_DOT || width <= 1) {
        // One-pixel lines leave out their end point, as GDI's do.
        pen.setCosmetic(true);
        pen.setWidth(1);
        pen.setCapStyle(Qt::FlatCap);
        if (style == PS_DOT) pen.setDashPattern({3, 3});
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return object;
}

GdiObject* NewFont(const QFont& font, std::string key) {
    auto* object = new GdiObject(GdiKind::Font);
    object->font = font;
    object->fontKey = std::move(key);
    return object;
}

// The bits start black: 0 is black in each table of colours.
GdiObject* NewBitmap(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return nullptr;
    QImage image(width, height, format);
    if (image.isNull()) return nullptr;
    if (format == QImage::Format_Mono) image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    if (format == QImage::Format_Indexed8) image.setColorTable({qRgb(0, 0, 0)});
    image.fill(0);
    auto* object = new GdiObject(GdiKind::Bitmap);
    object->image = std::move(image);
    return object;
}

// Stock objects have wrappers too, so that selecting one back through the
// result of SelectObject works like selecting any other object.
template <typename Wrapper>
GdiObject* MakeStock(GdiObject* object) {
    struct StockWrapper : Wrapper {
        explicit StockWrapper(GdiObject* stock) { this->Attach(stock); }
    };
    object->stock = true;
    new StockWrapper(object);
    return object;
}

}  // namespace

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

const QFontMetrics& FontMetrics(GdiObject* font) {
    if (!font->metrics) font->metrics.emplace(*font->font);
    return *font->metrics;
}

int MaxGlyphWidth(GdiObject* font) {
    if (!font->maxWidth) font->maxWidth = FontMetrics(font).maxWidth();
    return *font->maxWidth;
}

int FontHeight(GdiObject* font) {
    if (!font->height) font->height = FontMetrics(font).height();
    return *font->height;
}

// Stock objects are never deleted: they outlive every DC.
GdiObject* StockObject(int index) {
    switch (index) {
        case BLACK_PEN: {
            static GdiObject* pen = MakeStock<CPen>(NewPen(PS_SOLID, 1, RGB(0, 0, 0)));
            return pen;
        }
        case SYSTEM_FONT: {
            static GdiObject* font = MakeStock<CFont>(NewFont(SystemFont(), "system"));
            return font;
        }
        default:
            return nullptr;
    }
}

GdiObject* DefaultBitmap() {
    static GdiObject* bitmap = MakeStock<CBitmap>(NewBitmap(1, 1, QImage::Format_Mono));
    return bitmap;
}

HGDIOBJ GetStockObject(int index) {
    return StockObject(index);
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    if (object->selections > 0) return FALSE;
    if (object->wrapper) object->wrapper->m_hObject = nullptr;
    delete object;
    return TRUE;
}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::DeleteObject() {
    HGDIOBJ object = m_hObject;
    if (!object) return FALSE;
    m_hObject = nullptr;
    // An object still selected somewhere stays alive for that DC's sake.
    object->wrapper = nullptr;
    return ::DeleteObject(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object || m_hObject) return FALSE;
    m_hObject = object;
    object->wrapper = this;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID && style != PS_DOT) return FALSE;
    if (m_hObject) return FALSE;
    return Attach(NewPen(style, width, color));
}

namespace {

QFont MakeFont(int height, int weight, BYTE italic, BYTE underline, BYTE strikeOut,
               const char* faceName) {
    QFont font = AliasedFont(FontFamilies(ToQString(faceName)));
    font.setWeight(weight <= 0 ? QFont::Normal : QFont::Weight(std::min(weight, 1000)));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    const int pixels = height == 0 ? 16 : std::abs(height);
    font.setPixelSize(pixels);
    if (height > 0) {
        // A cell height includes the font's internal leading: shrink the
        // character size until the cell fits.
        const qreal cell = QFontMetricsF(font).height();
        int size = cell > pixels ? std::max(1, static_cast<int>(pixels * pixels / cell)) : pixels;
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > pixels) font.setPixelSize(--size);
    }
    return font;
}

}  // namespace

// Width, escapement, orientation, character set, precisions, quality and
// pitch leave the font as Qt picks it: the programs pass their defaults.
BOOL CFont::CreateFontA(int height, int /*width*/, int /*escapement*/, int /*orientation*/,
                        int weight, BYTE italic, BYTE underline, BYTE strikeOut, BYTE /*charSet*/,
                        BYTE /*outPrecision*/, BYTE /*clipPrecision*/, BYTE /*quality*/,
                        BYTE /*pitchAndFamily*/, const char* faceName) {
    if (m_hObject) return FALSE;
    if (!faceName) faceName = "";
    // The clock makes the same font once a second, and finding a font is
    // slow: a font made alike before is the same font.
    static std::map<std::string, QFont> made;
    std::string key = std::to_string(height) + ' ' + std::to_string(weight) + ' ' +
                      std::to_string(italic) + std::to_string(underline) +
                      std::to_string(strikeOut) + ' ' + faceName;
    auto found = made.find(key);
    if (found == made.end()) {
        if (made.size() >= 64) made.clear();
        const QFont font = MakeFont(height, weight, italic, underline, strikeOut, faceName);
        found = made.emplace(key, font).first;
    }
    return Attach(NewFont(found->second, std::move(key)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    if (m_hObject) return FALSE;
    bool monochrome = false;
    if (dc && dc->m_hDC && dc->m_hDC->bitmap) {
        monochrome = dc->m_hDC->bitmap->image.depth() == 1;
    }
    return Attach(
        NewBitmap(width, height, monochrome ? QImage::Format_Mono : QImage::Format_RGB32));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel) {
    if (m_hObject) return FALSE;
    const UINT bits = planes * bitsPerPixel;
    return Attach(NewBitmap(width, height,
                            bits == 1   ? QImage::Format_Mono
                            : bits == 8 ? QImage::Format_Indexed8
                                        : QImage::Format_RGB32));
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
    if (!m_hObject || !bits) return 0;
    const QImage& image = m_hObject->image;
    const bool indexed = image.format() == QImage::Format_Indexed8;
    if (!indexed && image.format() != QImage::Format_RGB32) return 0;
    const QList<QRgb> table = image.colorTable();
    auto* to = static_cast<DWORD*>(bits);
    DWORD copied = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (count - copied < sizeof(DWORD)) return copied;
            const QRgb pixel = indexed ? table[row[x]] : reinterpret_cast<const QRgb*>(row)[x];
            // The byte that Qt keeps opaque is unused in a bitmap's pixels.
            *to++ = pixel & RGB_MASK;
            copied += sizeof(DWORD);
        }
    }
    return copied;
}
