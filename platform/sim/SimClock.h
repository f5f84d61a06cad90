#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/Clock.h"

// Simulated time: it stands still until a test advances it or the program sleeps, and a sleep
// returns at once with the time moved on. Whoever needs to see time pass (the hosted game)
// listens to every advance. The tick may be read on any thread while one thread advances it.
class SimClock : public Clock {
  public:
    explicit SimClock(std::uint32_t startMs = 0) : nowMs_(startMs) {}

    std::uint32_t TickCount() const override { return nowMs_; }
    // Starts at kStartWallSeconds and moves on with the tick, without wrapping.
    std::int64_t WallSeconds() const override;
    void Sleep(std::uint32_t milliseconds) override { Advance(milliseconds); }

    // Moves the time on; the tick wraps at 32 bits as a real tick count does.
    void Advance(std::uint32_t milliseconds);
    void SetListener(std::function<void(std::uint32_t milliseconds)> listener);

    // 2026-12-12 09:00:00 UTC.
    static constexpr std::int64_t kStartWallSeconds = 1797066000;

  private:
    std::atomic<std::uint32_t> nowMs_;
    std::atomic<std::uint64_t> advancedMs_{0};
    std::function<void(std::uint32_t)> listener_;
};
