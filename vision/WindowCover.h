#pragma once

#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"
#include "platform/WindowSystem.h"

// Whether, by the window stack, another visible window lies in front of `window` over any
// pixel of `area` (screen coordinates, right and bottom excluded). Such a window hides what the
// game draws there, so what a capture shows in that part is not the game. False when the
// window's top level is not among the stacked windows.
bool CoveredByAnotherWindow(const WindowSystem& windows, WindowHandle window,
                            const ScreenRect& area);
