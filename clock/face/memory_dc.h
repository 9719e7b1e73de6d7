#pragma once

#include "platform/gdi/gdi.h"

// The off-screen drawing surface of the paint pass: a memory DC with the given
// bitmap selected. Without a bitmap (the buffer could not be created) it draws
// on a 1 × 1 monochrome bitmap of its own instead. The previous bitmap goes
// back before the DC is deleted.
class CMemoryDC : public CDC {
  public:
    explicit CMemoryDC(HBITMAP bitmap);
    ~CMemoryDC() override;

  private:
    CBitmap fallback_;  // made only without a bitmap
    HGDIOBJ previousBitmap_;
};
