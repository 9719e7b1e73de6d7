#pragma once

#include <chrono>
#include <thread>

// Runs `attempt` (which returns whether what it waits for has come) until it
// says so, for at most ten seconds: the clock looks at its files from a
// thread of its own, and a look's findings show at a call after it.
template <typename Attempt>
bool Eventually(Attempt attempt) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
