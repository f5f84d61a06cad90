#include "engine/HoldWatch.h"

void HoldWatch::Sample(bool held, CursorPoint cursor, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    if (!held) {
        holdStart_.reset();
        lastSample_ = now;
        return;
    }
    const auto moved = [&] {
        const auto dx = static_cast<std::int64_t>(cursor.x - holdAt_.x);
        const auto dy = static_cast<std::int64_t>(cursor.y - holdAt_.y);
        return dx * dx + dy * dy > std::int64_t{kSlackPixels} * kSlackPixels;
    };
    // Looks that come late may have missed a release in between.
    if (!holdStart_ || now - lastSample_ > kMaxGapMs || moved()) {
        holdStart_ = now;
        holdAt_ = cursor;
    }
    lastSample_ = now;
}

bool HoldWatch::HeldStill() const {
    std::lock_guard lock(mutex_);
    return holdStart_ && lastSample_ - *holdStart_ >= kHoldMs;
}

void HoldWatch::Reset() {
    std::lock_guard lock(mutex_);
    holdStart_.reset();
}
