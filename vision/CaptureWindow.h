#pragma once

#include "platform/Platform.h"
#include "platform/WindowHandle.h"

// Replaces the snapshot (vision/Snapshot.h) with the screen under the window's outer
// rectangle, taken with both corners included: one column and one row more than the window,
// cut at the screen's right and bottom edges and never larger than the screen.
// False, leaving the snapshot empty, when the window is gone or the screen cannot be read.
bool CaptureWindow(Platform& platform, WindowHandle window);
