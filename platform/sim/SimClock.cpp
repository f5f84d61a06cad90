#include "platform/sim/SimClock.h"

#include <utility>

void SimClock::Advance(std::uint32_t milliseconds) {
    nowMs_ += milliseconds;
    advancedMs_ += milliseconds;
    if (listener_) {
        listener_(milliseconds);
    }
}

void SimClock::SetListener(std::function<void(std::uint32_t)> listener) {
    listener_ = std::move(listener);
}

std::int64_t SimClock::WallSeconds() const {
    return kStartWallSeconds + static_cast<std::int64_t>(advancedMs_ / 1000);
}
