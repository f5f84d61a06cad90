#pragma once

#include <cstdint>

// Time, so that tests can let it run faster than real time.
class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds from an arbitrary start, wrapping at 32 bits so that tick differences
    // computed in unsigned arithmetic stay right across the wrap.
    virtual std::uint32_t TickCount() const = 0;
    // The calendar time in whole seconds since 1970-01-01 UTC.
    virtual std::int64_t WallSeconds() const = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};
