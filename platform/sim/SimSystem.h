#pragma once

#include <cstdint>
#include <mutex>

#include "platform/Platform.h"
#include "platform/SerialPlatform.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimScreen.h"

// A whole simulated desktop: windows, screen, mouse and keyboard, and a clock whose advances
// reach the windows. `platform` hands it to the program; each of its calls, and each advance of
// the clock as the windows see it, holds `mutex`, so the program may use it from several
// threads. A test that changes the desktop directly while the program runs holds Lock().
class SimSystem {
  public:
    explicit SimSystem(const SimScreenConfig& config = {}, std::uint32_t startMs = 0);
    SimSystem(const SimSystem&) = delete;
    SimSystem& operator=(const SimSystem&) = delete;

    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }

    std::recursive_mutex mutex;
    SimClock clock;
    SimDesktop desktop;
    SimScreen screen;
    SimInput input;

  private:
    SerialWindowSystem serialWindows_{desktop, mutex};
    SerialScreenCapture serialScreen_{screen, mutex};
    SerialInputDevice serialInput_{input, mutex};

  public:
    Platform platform;
};
