#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <vector>

#include "platform/window/wnd.h"

// A screen of the test's, as a window's sends leave it: pixels not sent
// since the window's size or kind of pixels last changed are magenta.
struct TestScreen {
    // What the window put there, as stored (premultiplied where the pixels
    // carry alpha), in the kind of pixels it sent.
    QImage pixels;
    // The boxes of each send, in order.
    std::vector<std::vector<QRect>> sends;
    // The kind of the last shape the window gave itself.
    bool shapeTakesClicksOnly = false;
};

// Creates `wnd` as CreateEx does, hidden and layered, with its outer size
// and its sends going to a screen of the test's, which it returns.
std::shared_ptr<TestScreen> CreateOnTestScreen(CWnd& wnd, const char* className, int width,
                                               int height);

// Shows `wnd`, created on a test screen and not shown yet, and lets it
// settle: the offscreen platform gives windows a frame, so the window shrinks
// to keep its outer size, and paints again. Returns its screen. A window that
// sends the test's screen nothing fails the test.
std::shared_ptr<TestScreen> ShowOnTestScreen(CWnd& wnd);

// Shows `wnd` and lets it settle.
void ShowAndSettle(CWnd& wnd);
