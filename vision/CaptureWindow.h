#pragma once

#include <initializer_list>

#include "platform/Platform.h"
#include "platform/WindowHandle.h"
#include "vision/InclusiveRect.h"

// Replaces the snapshot (vision/Snapshot.h) with the screen under the window's outer
// rectangle, taken with both corners included: one column and one row more than the window,
// cut at the screen's right and bottom edges and never larger than the screen.
// False, leaving the snapshot empty, when the window is gone or the screen cannot be read.
bool CaptureWindow(Platform& platform, WindowHandle window);

// As CaptureWindow, but only `parts` of the window (window coordinates, corners included) are
// taken from the screen; the snapshot keeps the window's size and what it held elsewhere, so a
// pass that looks at a few parts of a large window copies no more than those.
bool CaptureWindowParts(Platform& platform, WindowHandle window,
                        std::initializer_list<InclusiveRect> parts);
