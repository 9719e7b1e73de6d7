#pragma once

// What the handles of gdi.h point at. Only the layer's own sources include this.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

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
    // Kept once known: Qt's font engine works both out again on every call.
    std::optional<int> maxWidth;
    std::optional<int> height;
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
    QPoint position;
    // Set by IntersectClipRect; drawing is not clipped without it.
    std::optional<QRect> clip;

    // Begun on the surface the first time something is drawn.
    std::unique_ptr<QPainter> painter;

    DeviceContext();
    ~DeviceContext();

    // The active painter on the surface, begun the first time something is
    // drawn through one; nullptr when there is nothing to paint on.
    QPainter* Painter();
    void EndPainting();
    // The image that the DC paints on, if it is one.
    QImage* SurfaceImage();
    // The surface, when drawing may write straight into its rows, without a
    // painter: an RGB32 image, as the face's pictures and a window's frame are.
    QImage* RowsImage();
    // The rectangle of the surface, empty without one.
    QRect SurfaceRect() const;
    // Where drawing may change pixels: the surface within the clip.
    QRect DrawingRect() const;
};

// Draws a line or an arc in one colour, aliased, through a cache of the
// pixels it covers: which pixels those are depends on the shape alone,
// not on its colour, on where it is put or on what lies beneath, so Qt works
// them out once per shape and later draws only fill them. `key` names
// everything that decides the pixels (CoverageKey); `draw` paints the shape
// in the colour it is given, placed at (0, 0), within `reach`; `origin` is
// where (0, 0) goes on the surface. Shapes that do not lie wholly on the
// surface are painted as they are. False when there is nothing to paint on.
using CoverageDraw = std::function<void(QPainter&, const QColor&)>;
std::string CoverageKey(char shape, std::initializer_list<int> numbers);
bool DrawCovered(DeviceContext& dc, const std::string& key, QPoint origin, const QRect& reach,
                 COLORREF color, const CoverageDraw& draw);

// Creates the stock objects on first use; the fonts need the Qt application.
GdiObject* StockObject(int index);
GdiObject* DefaultBitmap();
QColor ToQColor(COLORREF color);
const QFontMetrics& FontMetrics(GdiObject* font);
// The widest glyph's advance.
int MaxGlyphWidth(GdiObject* font);
// The height of a line of text.
int FontHeight(GdiObject* font);
// The width and height of a UTF-8 text in a font. The face's texts repeat
// every second, so extents are kept for a while; keeping them changes nothing.
CSize CachedExtent(GdiObject* font, std::string_view text);
