#pragma once

#include "platform/Platform.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"

// Replaces the snapshot (vision/Snapshot.h) with the screen under the window's outer
// rectangle, taken with both corners included (one column and one row more than the window),
// where the screen shows it: cut at all four edges of the screen, so never larger than it.
// False, leaving the snapshot empty, when the window is gone, lies wholly off the screen or the
// screen cannot be read.
bool CaptureWindow(Platform& platform, WindowHandle window);

// What CaptureWindow holds of a window with outer rectangle `outer`, in window coordinates:
// the part on the screen, empty when none is.
ScreenRect WholeWindowArea(const Platform& platform, const ScreenRect& outer);

// Replaces the snapshot with `part` (window coordinates) of what CaptureWindow would hold, the
// window's outer rectangle being `outer`; a reader that needs more has the whole window
// captured then (vision/Snapshot.h). False, leaving the snapshot empty, when the screen cannot
// be read or nothing of `part` is in the window's capture.
bool CaptureWindowPart(Platform& platform, WindowHandle window, const ScreenRect& outer,
                       const ScreenRect& part);
