#include "platform/desktop/frames/frame_sender.h"

// Alone in its file, so that a program may link a choice of its own in its
// place: the window layer's tests send their windows' frames to a screen
// they can look at.
std::unique_ptr<FrameSender> MakeFrameSender(QWindow& window, bool shapeTakesClicksOnly) {
    if (auto x11 = MakeX11FrameSender(window, shapeTakesClicksOnly)) return x11;
    return MakeBackingStoreSender(window, shapeTakesClicksOnly);
}
