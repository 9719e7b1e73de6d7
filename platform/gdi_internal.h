#pragma once

// What the handles of gdi.h point at. Only the layer's own sources include this.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi.h"

enum class GdiKind { Pen, Font, Bitmap };

struct GdiObject {
    GdiKind kind;
    bool stock = false;
    int selections = 0;             // DCs that hold it selected
    CGdiObject* wrapper = nullptr;  // the object that created it, for SelectObject's result

    // Pen
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF penColor = 0;

    QPen qpen;

    // Font; the metrics are kept because every text is measured once a second.
    // Fonts made alike have the same key.
    std::optional<QFont> font;
    std::optional<QFontMetrics> metrics;
    std::string fontKey;

    // Bitmap
    QImage image;

    explicit GdiObject(GdiKind k) : kind(k) {}
};

struct DeviceContext {
    // Window DCs paint on a device; memory DCs on their selected bitmap.
    QPaintDevice* device = nullptr;
    std::unique_ptr<QImage> ownImage;  // the device, when the DC owns it
    GdiObject* bitmap = nullptr;
    GdiObject* pen = nullptr;
    GdiObject* font = nullptr;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    QPoint position;

    // Begun on the surface the first time something is drawn.
    std::unique_ptr<QPainter> painter;

    DeviceContext();
    ~DeviceContext();

    // The active painter on the surface, or nullptr when there is nothing to
    // paint on.
    QPainter* Painter();
    void EndPainting();
    // The image that the DC paints on, if it is one.
    QImage* SurfaceImage();
};

// Creates the stock objects on first use; the fonts need the Qt application.
GdiObject* StockObject(int index);
GdiObject* DefaultBitmap();
QColor ToQColor(COLORREF color);
const QFontMetrics& FontMetrics(GdiObject* font);
// A CP932 text in Unicode, and its width and height in a font. The face's
// texts repeat every second, so both are kept for a while; keeping them
// changes nothing that is drawn.
QString CachedUnicode(std::string_view cp932);
CSize CachedExtent(GdiObject* font, std::string_view cp932);
// Qt's font machinery needs a GUI application. Off-screen users (tests, the
// frame tool) get one on the offscreen platform if none exists yet.
void EnsureGuiApplication();
