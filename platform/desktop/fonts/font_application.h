#pragma once

// Qt's font machinery needs a GUI application. Off-screen users (tests, the
// frame tool) get one on the offscreen platform if none exists yet.
void EnsureGuiApplication();
