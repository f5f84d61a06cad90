#pragma once

#include "imaging/CExtBitmap.h"
#include "platform/Platform.h"
#include "platform/ScreenRect.h"

// Captures `rect` of the screen (right and bottom excluded) into `bitmap` for the board reader
// and reports the display's bits per pixel. Coordinates left of or above the screen are moved
// onto it first, and the size is cut to the screen's. False for an empty rectangle or when the
// screen cannot be read.
bool CaptureScreen(Platform& platform, const ScreenRect& rect, CExtBitmap& bitmap,
                   int& bitsPerPixel);

// The same picture as CaptureScreen, cut from the snapshot (vision/Snapshot.h) of a window whose
// outer rectangle was `outer` when it was taken, reusing the memory `bitmap` holds. False when
// the snapshot does not hold every pixel of it.
bool CaptureScreenFromSnapshot(Platform& platform, const ScreenRect& rect, const ScreenRect& outer,
                               CExtBitmap& bitmap, int& bitsPerPixel);
