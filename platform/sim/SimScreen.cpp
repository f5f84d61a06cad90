#include "platform/sim/SimScreen.h"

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
    CropInto(Frame(), rect.left, rect.top, picture);
    return true;
}
