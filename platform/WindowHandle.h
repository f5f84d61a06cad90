#pragma once

#include <cstdint>

// A top-level window as the platform layer names it (an X11 window id on Linux).
using WindowHandle = std::uint64_t;

// No window at all.
inline constexpr WindowHandle kNoWindow = 0;
