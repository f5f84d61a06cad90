#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimScreen.h"

// A whole simulated desktop: windows, screen, mouse and keyboard, and a clock whose advances
// reach the windows. `platform` hands it to the program.
class SimSystem {
  public:
    explicit SimSystem(const SimScreenConfig& config = {}, std::uint32_t startMs = 0);
    SimSystem(const SimSystem&) = delete;
    SimSystem& operator=(const SimSystem&) = delete;

    SimClock clock;
    SimDesktop desktop;
    SimScreen screen;
    SimInput input;
    Platform platform;
};
