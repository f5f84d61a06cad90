#pragma once

#include "imaging/PixelBuffer.h"
#include "platform/ScreenRect.h"

// Copies of the screen's pixels.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;

    // Copies `rect` of the screen into `picture` as 32-bit pixels (blue, green, red, unused;
    // rows bottom-up), reusing its memory when it has the size already. Parts of `rect` off the
    // screen read as black. False when the screen cannot be read.
    virtual bool Capture(const ScreenRect& rect, PixelBuffer& picture) = 0;

    // The display's colour depth in bits per pixel.
    virtual int BitsPerPixel() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
};
