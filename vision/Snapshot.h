#pragma once

#include "imaging/PixelBuffer.h"

// The two pieces of process-wide state that the analysis routines and the text reader share:
// the last capture of the game window and the match tolerance. Neither is locked, because the
// locator and the readers never run at the same time on two threads.

// The last capture of the game window: pixel (x, y) is window coordinate (x, y). Empty until
// the first capture.
const PixelBuffer& Snapshot();

// Replaces the snapshot. The window capture stores each capture here; tests store pictures. A
// picture whose pixels do not add up to its width and height is refused and leaves the snapshot
// empty, so every reader of the snapshot can rely on its size.
void SetSnapshot(PixelBuffer picture);

// Hands the snapshot's pixels over and leaves it empty, so that the next capture can reuse its
// memory.
PixelBuffer TakeSnapshot();

// The largest difference per colour channel at which the template searches and the colour-pixel
// scan still count two pixels as equal; 0 at start. The locator raises it for its searches.
int MatchTolerance();
void SetMatchTolerance(int tolerance);
