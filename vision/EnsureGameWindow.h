#pragma once

#include <string>

#include "platform/WindowHandle.h"
#include "vision/GameScreen.h"

// The board's record of its game window and the status line that reports on it.
struct GameWindowFields {
    WindowHandle gameWindow = kNoWindow;   // the current game window
    WindowHandle inputWindow = kNoWindow;  // the window last found for the game
    std::string statusText;
};

// Keeps `fields.gameWindow` current: a valid game window is kept as it is; otherwise the game
// window is chosen anew. The status text says " Waiting" (lower-cased while the browser zoom
// reset is pending) while the game is not located or its last window still exists, and
// "Game Not Found" when there is no window for it.
bool EnsureGameWindow(GameScreen& screen, Platform& platform, GameWindowFields& fields);

// " Waiting", lower-cased while the browser zoom reset is pending.
std::string WaitingStatusText();
