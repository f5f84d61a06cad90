#include "vision/CaptureScreen.h"

#include <algorithm>
#include <utility>

#include "vision/Snapshot.h"

namespace {

// The part of `rect` a capture takes: moved onto the screen at the left and top, never more
// than the screen's size; false when nothing is left.
bool CapturedRect(const Platform& platform, const ScreenRect& rect, ScreenRect* captured) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    *captured = {left, top, std::min(std::max(rect.right, 0), left + platform.screen.ScreenWidth()),
                 std::min(std::max(rect.bottom, 0), top + platform.screen.ScreenHeight())};
    return captured->width() > 0 && captured->height() > 0;
}

}  // namespace

bool CaptureScreen(Platform& platform, const ScreenRect& rect, CExtBitmap& bitmap,
                   int& bitsPerPixel) {
    ScreenRect clamped;
    if (!CapturedRect(platform, rect, &clamped)) {
        return false;
    }
    bitsPerPixel = platform.screen.BitsPerPixel();
    PixelBuffer picture;
    if (!platform.screen.Capture(clamped, picture)) {
        return false;
    }
    return bitmap.LoadPixels(std::move(picture));
}

bool CaptureScreenFromSnapshot(Platform& platform, const ScreenRect& rect, const ScreenRect& outer,
                               CExtBitmap& bitmap, int& bitsPerPixel) {
    ScreenRect clamped;
    if (!CapturedRect(platform, rect, &clamped)) {
        return false;
    }
    const ScreenRect inWindow{clamped.left - outer.left, clamped.top - outer.top,
                              clamped.right - outer.left, clamped.bottom - outer.top};
    const ScreenRect held = SnapshotPart();
    if (inWindow.left < held.left || inWindow.top < held.top || inWindow.right > held.right ||
        inWindow.bottom > held.bottom) {
        return false;
    }
    bitsPerPixel = platform.screen.BitsPerPixel();
    PixelBuffer picture = bitmap.TakePixels();
    picture.width = inWindow.width();
    picture.height = inWindow.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    CropInto(Snapshot(), inWindow.left - held.left, inWindow.top - held.top, picture);
    return bitmap.LoadPixels(std::move(picture));
}
