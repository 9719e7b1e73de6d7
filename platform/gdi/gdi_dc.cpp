// Device contexts: creation, selection and colours.

#include "platform/gdi/gdi_internal.h"

DeviceContext::DeviceContext() : pen(StockObject(BLACK_PEN)), font(StockObject(SYSTEM_FONT)) {
    ++pen->selections;
    ++font->selections;
}

DeviceContext::~DeviceContext() {
    EndPainting();
    --pen->selections;
    --font->selections;
    if (bitmap) --bitmap->selections;
}

QPainter* DeviceContext::Painter() {
    if (painter) return painter.get();
    QPaintDevice* target = device ? device : bitmap ? &bitmap->image : nullptr;
    // Qt paints on no picture kept in a table of colours.
    if (!target || (!device && bitmap->image.format() == QImage::Format_Indexed8)) return nullptr;
    auto begun = std::make_unique<QPainter>();
    if (!begun->begin(target)) return nullptr;
    begun->setRenderHint(QPainter::Antialiasing, false);
    begun->setRenderHint(QPainter::TextAntialiasing, false);
    if (clip) begun->setClipRect(*clip);
    painter = std::move(begun);
    return painter.get();
}

void DeviceContext::EndPainting() {
    painter.reset();
}

QImage* DeviceContext::SurfaceImage() {
    if (ownImage) return ownImage.get();
    // A window's frame is an image too.
    if (device)
        return device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    return bitmap ? &bitmap->image : nullptr;
}

QImage* DeviceContext::RowsImage() {
    QImage* image = SurfaceImage();
    return image && image->format() == QImage::Format_RGB32 ? image : nullptr;
}

QRect DeviceContext::SurfaceRect() const {
    if (device) return QRect(0, 0, device->width(), device->height());
    return bitmap ? bitmap->image.rect() : QRect();
}

QRect DeviceContext::DrawingRect() const {
    return clip ? *clip & SurfaceRect() : SurfaceRect();
}

HDC CreateCompatibleDC(HDC /*dc*/) {
    auto* dc = new DeviceContext;
    dc->bitmap = DefaultBitmap();
    ++dc->bitmap->selections;
    return dc;
}

BOOL DeleteDC(HDC dc) {
    if (!dc) return FALSE;
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (!dc || !object) return nullptr;
    GdiObject** slot = nullptr;
    switch (object->kind) {
        case GdiKind::Pen:
            slot = &dc->pen;
            break;
        case GdiKind::Font:
            slot = &dc->font;
            break;
        case GdiKind::Bitmap:
            if (dc->device) return nullptr;
            // A bitmap is the surface of one memory DC at a time.
            if (!object->stock && object->selections > 0 && dc->bitmap != object) return nullptr;
            dc->EndPainting();
            slot = &dc->bitmap;
            break;
    }
    GdiObject* previous = *slot;
    if (previous != object) {
        --previous->selections;
        ++object->selections;
        *slot = object;
    }
    return previous;
}

CDC::CDC(QPaintDevice* device) : m_hDC(new DeviceContext) {
    m_hDC->device = device;
}

CDC::~CDC() {
    if (m_hDC) ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC dc) {
    if (!dc || m_hDC) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

namespace {

// The wrapper of the previously selected object, as a pointer of its kind.
template <typename T>
T* SelectWrapped(HDC dc, CGdiObject* object) {
    if (!object) return nullptr;
    HGDIOBJ previous = ::SelectObject(dc, object->m_hObject);
    return previous ? static_cast<T*>(previous->wrapper) : nullptr;
}

}  // namespace

CPen* CDC::SelectObject(CPen* pen) {
    return SelectWrapped<CPen>(m_hDC, pen);
}

CFont* CDC::SelectObject(CFont* font) {
    return SelectWrapped<CFont>(m_hDC, font);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return SelectWrapped<CBitmap>(m_hDC, bitmap);
}

CGdiObject* CDC::SelectStockObject(int index) {
    HGDIOBJ previous = ::SelectObject(m_hDC, GetStockObject(index));
    return previous ? previous->wrapper : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    if (!m_hDC) return CLR_INVALID;
    const COLORREF previous = m_hDC->textColor;
    m_hDC->textColor = color;
    return previous;
}

void CDC::IntersectClipRect(const CRect& rect) {
    if (!m_hDC) return;
    const QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    m_hDC->clip = m_hDC->DrawingRect() & box;
    if (m_hDC->painter) m_hDC->painter->setClipRect(*m_hDC->clip);
}

void CDC::SelectClipRgn(std::nullptr_t) {
    if (!m_hDC) return;
    m_hDC->clip.reset();
    if (m_hDC->painter) m_hDC->painter->setClipping(false);
}

int CDC::SetBkMode(int mode) {
    return m_hDC && mode == TRANSPARENT ? TRANSPARENT : 0;
}
