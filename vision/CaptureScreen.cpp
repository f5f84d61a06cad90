#include "vision/CaptureScreen.h"

#include <algorithm>
#include <utility>

bool CaptureScreen(Platform& platform, const ScreenRect& rect, CExtBitmap& bitmap,
                   int& bitsPerPixel) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    // Never more than the screen's size.
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const ScreenRect clamped{
        left, top, std::min(std::max(rect.right, 0), left + platform.screen.ScreenWidth()),
        std::min(std::max(rect.bottom, 0), top + platform.screen.ScreenHeight())};
    if (clamped.width() <= 0 || clamped.height() <= 0) {
        return false;
    }
    bitsPerPixel = platform.screen.BitsPerPixel();
    PixelBuffer picture;
    if (!platform.screen.Capture(clamped, picture)) {
        return false;
    }
    return bitmap.LoadPixels(std::move(picture));
}
