#include "platform/sim/SimClock.h"

#include <utility>

void SimClock::Advance(std::uint32_t milliseconds) {
    nowMs_ += milliseconds;
    if (listener_) {
        listener_(milliseconds);
    }
}

void SimClock::SetListener(std::function<void(std::uint32_t)> listener) {
    listener_ = std::move(listener);
}
