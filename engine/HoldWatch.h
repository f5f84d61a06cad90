#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/InputDevice.h"

// Tells a user who holds the primary button still for a while (to take the mouse back) from one
// who clicks now and then. Several threads look at the button and report each look; a hold
// counts only while it is seen in every look, the looks no more than kMaxGapMs apart, and the
// cursor no further than kSlackPixels from where the hold began.
class HoldWatch {
  public:
    static constexpr std::uint32_t kHoldMs = 3000;
    static constexpr std::uint32_t kMaxGapMs = 250;
    static constexpr int kSlackPixels = 15;

    // One look at the button and the cursor at tick `now`.
    void Sample(bool held, CursorPoint cursor, std::uint32_t now);
    // Whether the looks up to now show one hold of at least kHoldMs.
    bool HeldStill() const;
    // Forgets any hold in progress.
    void Reset();

  private:
    mutable std::mutex mutex_;
    std::optional<std::uint32_t> holdStart_;
    std::uint32_t lastSample_ = 0;
    CursorPoint holdAt_;
};
