#pragma once

#include <chrono>
#include <functional>

// Qt's accessibility bridge joins the session bus the first time anything
// asks whether a screen reader listens (a window's first paint, the first
// widget shown), and libdbus waits without end for a bus to take part: one
// that takes connections and never answers, such as a stopped dbus-daemon,
// would stop the programs there for good. Such a bus is asked first, with
// patience, and hidden from Qt while the bridge is made: the bridge then
// makes do without one, and the programs run without a screen reader.
inline constexpr std::chrono::seconds kSessionBusPatience{2};

// Makes the accessibility bridge with the session bus hidden: `makeApplication`
// makes Qt's application, and the bridge is asked for at once.
void MakeAccessibilityBridgeWithoutSessionBus(const std::function<void()>& makeApplication);
