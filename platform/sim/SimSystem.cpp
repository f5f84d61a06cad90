#include "platform/sim/SimSystem.h"

SimSystem::SimSystem(const SimScreenConfig& config, std::uint32_t startMs)
    : clock(startMs),
      screen(desktop, config),
      input(desktop, screen),
      platform{serialWindows_, serialScreen_, serialInput_, clock} {
    clock.SetListener([this](std::uint32_t milliseconds) {
        std::lock_guard lock(mutex);
        desktop.TimePassed(milliseconds);
    });
}
