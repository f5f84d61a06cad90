#include "vision/CaptureScreen.h"

#include <algorithm>
#include <utility>

bool CaptureScreen(Platform& platform, const ScreenRect& rect, CExtBitmap& bitmap,
                   int& bitsPerPixel) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    const ScreenRect clamped{std::max(rect.left, 0), std::max(rect.top, 0), std::max(rect.right, 0),
                             std::max(rect.bottom, 0)};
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
