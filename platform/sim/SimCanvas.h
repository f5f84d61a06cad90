#pragma once

#include <cstdint>

#include "imaging/PixelBuffer.h"
#include "platform/ScreenRect.h"

// Where a simulated window draws: the part of the window that shows in the picture being
// composed. The window draws in its own coordinates; whatever falls outside the part is left
// out, so a window costs only the pixels that show of it.
class SimCanvas {
  public:
    // `part` of the window (window coordinates) lands in `target` with its top-left pixel at
    // (left, top); the part must fit inside the target there.
    SimCanvas(PixelBuffer& target, const ScreenRect& part, int left, int top)
        : target_(target), part_(part), left_(left), top_(top) {}

    const ScreenRect& Part() const { return part_; }
    void Fill(const ScreenRect& rect, std::uint32_t colour);
    // Copies `picture` with its top-left pixel at window point (x, y).
    void Paste(const PixelBuffer& picture, int x, int y);

  private:
    PixelBuffer& target_;
    ScreenRect part_;
    int left_;
    int top_;
};
