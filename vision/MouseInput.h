#pragma once

#include <cstdint>
#include <functional>

#include "platform/Platform.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"

// The program's mouse actions. Buttons are named by their role: the primary button is the
// physical left one, or the right one when the system has swapped them; the secondary button is
// the other. Every record goes to the input device on its own.

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
enum class CursorRestore { kKeep, kRestore };
enum class ClickCount { kSingle, kDouble };

// Whether the user holds the primary button down right now.
bool IsPrimaryButtonDown(Platform& platform);

// One absolute move of the cursor to screen point (x, y), normalised to 0-65535 over the screen.
void MoveCursor(Platform& platform, int x, int y);

// A press or a release of the secondary button, where the cursor is.
void SecondaryDown(Platform& platform);
void SecondaryUp(Platform& platform);

// A press and release of the primary button, without a pause.
void PrimaryClick(Platform& platform);

// Whether a synthetic press may begin now, asked right before every press besides the user's
// button; for instance whether the target still stands where the click was aimed.
using PressGate = std::function<bool(CursorPoint at)>;

// One click: where, which presses, and the pauses around them.
struct ClickPlan {
    CursorPoint at;  // screen coordinates
    std::uint32_t pauseBeforeMs = 0;
    // One press and its release, false when it left them out at the last moment; the plan runs
    // it `presses` times, `pauseBetweenMs` apart.
    std::function<bool()> press;
    int presses = 1;
    std::uint32_t pauseBetweenMs = 0;
    std::uint32_t pauseAfterMs = 0;
    CursorRestore restore = CursorRestore::kRestore;
};

// The one path of every synthetic press. Nothing happens while the user holds the primary
// button or the gate refuses; otherwise the cursor moves to the point and each press begins
// only if, right before it, the user still does not hold the primary button and the gate
// still allows it. With kRestore the cursor goes back afterwards, unless the user now holds
// the button. True when every press was made.
bool Click(Platform& platform, const ClickPlan& plan, const PressGate& gate);

// Clicks `button` at a random point of `rect` (window coordinates, right and bottom excluded)
// through Click(). Left and right follow the swap setting;
// the middle button does not. When restoring, the cursor goes back to where it was after
// `delayBeforeRestoreMs`. False, without moving the cursor, when the window is gone or the
// rectangle is empty.
bool ClickInRect(Platform& platform, WindowHandle window, const ScreenRect& rect,
                 MouseButton button, CursorRestore restore, ClickCount count,
                 std::uint32_t delayBeforeRestoreMs, std::uint32_t delayAfterMoveMs,
                 const PressGate& gate = {});
