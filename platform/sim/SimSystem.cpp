#include "platform/sim/SimSystem.h"

SimSystem::SimSystem(const SimScreenConfig& config, std::uint32_t startMs)
    : clock(startMs),
      screen(desktop, config),
      input(desktop, screen),
      platform{desktop, screen, input, clock} {
    clock.SetListener([this](std::uint32_t milliseconds) { desktop.TimePassed(milliseconds); });
}
