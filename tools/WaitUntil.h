#pragma once

#include <chrono>
#include <thread>

// Calls `condition` every `periodMs` until it holds or `timeoutMs` has passed; whether it held.
// For what other threads, processes and the X server do in their own time.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 3000, int periodMs = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(periodMs));
    }
    return true;
}
