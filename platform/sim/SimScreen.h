#pragma once

#include "imaging/PixelBuffer.h"
#include "platform/ScreenCapture.h"
#include "platform/sim/SimDesktop.h"

struct SimScreenConfig {
    int width = 1280;
    int height = 1024;
    int bitsPerPixel = 24;
};

// The simulated display: every capture composes the part of the desktop it covers afresh, so it
// always shows the windows as they are now.
class SimScreen : public ScreenCapture {
  public:
    SimScreen(const SimDesktop& desktop, const SimScreenConfig& config);

    bool Capture(const ScreenRect& rect, PixelBuffer& picture) override;
    int BitsPerPixel() const override { return config_.bitsPerPixel; }
    int ScreenWidth() const override { return config_.width; }
    int ScreenHeight() const override { return config_.height; }

    // A new size of the screen, as when a monitor is plugged in or the resolution changes.
    void Resize(int width, int height);
    // The whole screen as it is now.
    const PixelBuffer& Frame();

  private:
    const SimDesktop& desktop_;
    SimScreenConfig config_;
    PixelBuffer frame_;
};
