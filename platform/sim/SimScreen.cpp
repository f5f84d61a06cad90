#include "platform/sim/SimScreen.h"

#include <algorithm>

SimScreen::SimScreen(const SimDesktop& desktop, const SimScreenConfig& config)
    : desktop_(desktop), config_(config), frame_(config.width, config.height) {}

const PixelBuffer& SimScreen::Frame() {
    desktop_.Compose(frame_);
    return frame_;
}

bool SimScreen::Capture(const ScreenRect& rect, PixelBuffer& picture) {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return false;
    }
    if (picture.width != rect.width() || picture.height != rect.height() || !picture.consistent()) {
        picture = PixelBuffer(rect.width(), rect.height());
    }
    const PixelBuffer& frame = Frame();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = rect.left + x;
            const int sy = rect.top + y;
            const bool onScreen = sx >= 0 && sy >= 0 && sx < frame.width && sy < frame.height;
            picture.at(x, y) = onScreen ? frame.at(sx, sy) : 0;
        }
    }
    return true;
}
