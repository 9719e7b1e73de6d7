#include "clock/face/memory_dc.h"

CMemoryDC::CMemoryDC(HBITMAP bitmap) {
    if (!bitmap) {
        fallback_.CreateBitmap(1, 1, 1, 1);
        bitmap = fallback_;
    }
    HDC dc = ::CreateCompatibleDC(nullptr);
    previousBitmap_ = ::SelectObject(dc, bitmap);
    Attach(dc);
}

CMemoryDC::~CMemoryDC() {
    HDC dc = Detach();
    ::SelectObject(dc, previousBitmap_);
    ::DeleteDC(dc);
}
