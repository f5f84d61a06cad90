#pragma once

#include <string>

// The kind of graphical session Tavrelix runs in, as far as finding the game goes: under
// Wayland a browser that draws through Wayland itself has no X11 window to read or click.
enum class DesktopSession { kX11, kWayland };

// The session that the environment describes: Wayland when `waylandDisplay` (WAYLAND_DISPLAY)
// is set and not empty or `sessionType` (XDG_SESSION_TYPE) is "wayland"; either may be null.
DesktopSession SessionFromEnvironment(const char* waylandDisplay, const char* sessionType);

// The session of the running program.
DesktopSession CurrentDesktopSession();

// The status line for the board's status `status`: in a Wayland session "Game Not Found" also
// says how to start the browser under XWayland; every other status is shown as it is.
std::string SessionStatusText(const std::string& status, DesktopSession session);
