#pragma once

#include <cstdint>

#include "imaging/PixelBuffer.h"
#include "platform/WindowHandle.h"
#include "vision/InclusiveRect.h"

// Every routine here takes the window whose pixels it reads. Until the platform layer can copy
// the live screen, every source window reads the snapshot (vision/Snapshot.h), in window
// coordinates; the callers pass the game window, which means exactly that.

// No screen is this wide or tall; a larger area is a caller's mistake and would only waste
// memory, so the routines here refuse it.
inline constexpr std::int64_t kMaxAreaSide = 16384;

// A copy of `area` of the source, (right - left + 1) x (bottom - top + 1) pixels. Pixels outside
// the snapshot are black. An empty area, or one wider or taller than any screen, gives an empty
// picture.
PixelBuffer CropRegion(WindowHandle source, const InclusiveRect& area);

// Bitmap `resourceId` of the program's own bitmaps, or the user's own picture for it
// (res/BitmapPictures.h); empty when there is no such bitmap.
PixelBuffer LoadBitmapResource(std::uint16_t resourceId);

struct BitmapSize {
    int width = 0;
    int height = 0;
};
BitmapSize GetBitmapSize(const PixelBuffer& bitmap);

// The number of pixels of `area` whose blue, green and red bytes each lie within `tolerance` of
// those of `colour` (0x00BBGGRR).
int CountColour(WindowHandle source, std::uint32_t colour, const InclusiveRect& area,
                int tolerance);
