#include "clock/face/memory_dc.h"

namespace {

HBITMAP SharedFallbackBitmap() {
    static CBitmap fallback;
    if (!fallback.GetSafeHandle()) fallback.CreateBitmap(1, 1, 1, 1);
    return fallback;
}

}  // namespace

CMemoryDC::CMemoryDC(HBITMAP bitmap) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    previousBitmap_ = ::SelectObject(dc, bitmap ? bitmap : SharedFallbackBitmap());
    Attach(dc);
}

CMemoryDC::~CMemoryDC() {
    HDC dc = Detach();
    ::SelectObject(dc, previousBitmap_);
    ::DeleteDC(dc);
}
