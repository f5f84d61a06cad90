#pragma once

#include <cstdint>

#include "platform/Point.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"

// What the window finder and the game locator remember from one pass to the next, once for the
// whole program. Like the snapshot it is not locked: two locating passes never run at once.
struct LocatorState {
    // The window in which the game was seen at its origin; used directly while it stays usable.
    WindowHandle pinnedGameWindow = kNoWindow;
    // The program's own main window, never taken as the game window.
    WindowHandle ownMainWindow = kNoWindow;
    // A new game window was seen and its browser zoom has not been reset yet.
    bool pendingZoomReset = false;
    // The tick at which the current game window was first seen.
    std::uint32_t windowSeenAtMs = 0;

    // The origin is known; the next pass tracks it instead of searching.
    bool calibrated = false;
    // The game window's outer rectangle in this pass and in the previous one (screen coordinates).
    ScreenRect gameRect;
    ScreenRect previousRect;
    WindowHandle lastGameWindow = kNoWindow;
    bool firstPassDone = false;
    // 1 to 6 search parts of the window in turn; 7 tracks the last position.
    int scanPhase = 0;
    // Where the reference mark or a score panel mark was last found (window coordinates).
    Point referencePosition;
    bool siteMarkerFound = false;
    Point siteMarkerPosition;
    // The game rectangle from which the last pass asked for the page to be fitted; empty when
    // the last pass asked for nothing. A second request from the same rectangle shows that the
    // first one changed nothing.
    ScreenRect fitAskedFrom;
};

LocatorState& Locator();

// Back to the state at program start; for tests.
void ResetLocator();
