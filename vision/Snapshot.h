#pragma once

#include <functional>

#include "imaging/PixelBuffer.h"
#include "platform/Point.h"
#include "platform/ScreenRect.h"

// The two pieces of process-wide state that the analysis routines and the text reader share:
// the last capture of the game window and the match tolerance. Neither is locked, because the
// locator and the readers never run at the same time on two threads.

// The last capture of the game window: pixel (x, y) of the picture is window coordinate
// (x, y) moved by SnapshotOrigin(). Empty until the first capture.
const PixelBuffer& Snapshot();
// The window coordinates of the snapshot's top-left pixel: (0, 0) for a capture of the whole
// window.
Point SnapshotOrigin();
// The part of the window the snapshot holds, in window coordinates.
ScreenRect SnapshotPart();
// The part of the window that a capture of the whole window holds (the window as far as the
// screen shows it), in window coordinates; nothing outside it can be read.
ScreenRect SnapshotWhole();

// Replaces the snapshot with a picture of the window from (0, 0) on, all of what a capture of
// the whole window would hold; tests store pictures here. A picture whose pixels do not add up to
// its width and height is refused and leaves the snapshot empty, so every reader of the snapshot
// can rely on its size.
void SetSnapshot(PixelBuffer picture);

// Replaces the snapshot with `part` (window coordinates) of what a capture of the whole window
// would hold, `whole`. A reader that needs pixels of `whole` outside `part` (EnsureSnapshotHolds)
// first has `captureWhole` called, which is to replace the snapshot with the whole capture; an
// empty `captureWhole` when `part` is all of `whole`.
void SetPartialSnapshot(PixelBuffer picture, const ScreenRect& part, const ScreenRect& whole,
                        std::function<bool()> captureWhole);

// Makes sure that every pixel of `area` (window coordinates, right and bottom excluded) that a
// whole capture would hold is in the snapshot.
void EnsureSnapshotHolds(const ScreenRect& area);

// Hands the snapshot's pixels over and leaves it empty, so that the next capture can reuse its
// memory.
PixelBuffer TakeSnapshot();

// The largest difference per colour channel at which the template searches and the colour-pixel
// scan still count two pixels as equal; 0 at start. The locator raises it for its searches.
int MatchTolerance();
void SetMatchTolerance(int tolerance);
