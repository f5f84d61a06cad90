#include "platform/sim/SimScreen.h"

#include <algorithm>

namespace {

constexpr int kPaletteBits = 8;

}  // namespace

SimScreen::SimScreen(const SimDesktop& desktop, const SimScreenConfig& config)
    : desktop_(desktop), config_(config), frame_(config.width, config.height) {}

void SimScreen::Resize(int width, int height) {
    config_.width = width;
    config_.height = height;
    frame_ = PixelBuffer(width, height);
}

const PixelBuffer& SimScreen::Frame() {
    desktop_.Compose({0, 0, config_.width, config_.height}, frame_, 0, 0);
    return frame_;
}

bool SimScreen::Capture(const ScreenRect& rect, PixelBuffer& picture) {
    if (rect.width() <= 0 || rect.height() <= 0) {
        return false;
    }
    if (picture.width != rect.width() || picture.height != rect.height() || !picture.consistent()) {
        picture = PixelBuffer(rect.width(), rect.height());
    }
    // Like a capture of a palette display that is not converted, a 256-colour screen reads black.
    if (config_.bitsPerPixel == kPaletteBits) {
        std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
        return true;
    }
    // Only the part of the screen asked for is drawn; what lies off the screen reads black.
    const ScreenRect onScreen{std::max(rect.left, 0), std::max(rect.top, 0),
                              std::min(rect.right, config_.width),
                              std::min(rect.bottom, config_.height)};
    if (onScreen != rect) {
        std::fill(picture.pixels.begin(), picture.pixels.end(), 0);
    }
    if (onScreen.width() > 0 && onScreen.height() > 0) {
        desktop_.Compose(onScreen, picture, rect.left, rect.top);
    }
    return true;
}
