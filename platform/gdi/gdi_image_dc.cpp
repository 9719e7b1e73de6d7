#include "platform/gdi/gdi_image_dc.h"

#include <algorithm>

#include "platform/desktop/fonts/font_application.h"
#include "platform/gdi/gdi_internal.h"

namespace {

QImage* NewWhiteImage(int width, int height) {
    EnsureGuiApplication();
    auto* image = new QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image->fill(Qt::white);
    return image;
}

}  // namespace

CImageDC::CImageDC(int width, int height) : CDC(NewWhiteImage(width, height)) {
    m_hDC->ownImage.reset(static_cast<QImage*>(m_hDC->device));
}

BOOL CImageDC::SaveAsPng(const char* path) {
    m_hDC->EndPainting();
    return m_hDC->ownImage->save(QString::fromLocal8Bit(path), "PNG") ? TRUE : FALSE;
}
