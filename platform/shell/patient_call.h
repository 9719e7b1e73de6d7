#pragma once

#include <chrono>
#include <functional>

// Inside the layer only: a call into the desktop that may never return, such
// as one that waits for a session bus that takes connections and never
// answers.

// Runs `call` on a thread of its own while this thread's event loop goes on
// with timers and paints (input waits, as it would for a call made here), and
// waits at most `patience` for it to return. Returns whether it did. A call
// still running then goes on alone, for as long as it takes or until the
// process ends, which it does not hold up: it must own all it uses, and refer
// to nothing of the caller's.
bool CallWithPatience(std::function<void()> call, std::chrono::milliseconds patience);
