#pragma once

#include "platform/Clock.h"

// The real time of the machine, from the monotonic clock so that changes of the wall clock do
// not disturb tick differences.
class SteadyClock : public Clock {
  public:
    // Milliseconds of std::chrono::steady_clock, cut to 32 bits.
    std::uint32_t TickCount() const override;
    // std::chrono::system_clock in whole seconds.
    std::int64_t WallSeconds() const override;
    // Blocks the calling thread (std::this_thread::sleep_for).
    void Sleep(std::uint32_t milliseconds) override;
};
