#pragma once

#include "platform/gdi/gdi.h"

// A stand-in for a window's paint DC that paints on an image of the client
// size, for rendering the face off screen: same default objects and font as a
// window DC, and the image can be read back and saved. Starts the Qt
// application on the offscreen platform when the program has none.
class CImageDC : public CDC {
  public:
    CImageDC(int width, int height);
    BOOL SaveAsPng(const char* path);
};
