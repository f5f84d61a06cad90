#pragma once

#include <cstdint>

#include "imaging/PixelBuffer.h"

namespace practice {

// A colour as red, green and blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// `a` moved toward `b` by `percent` per cent.
Rgb Mix(Rgb a, Rgb b, int percent);

// Drawing on a PixelBuffer with y counted from the top, relative to an origin, clipped to the
// buffer. The practice game draws every picture with these few operations.
class Canvas {
  public:
    Canvas(PixelBuffer& target, int originX = 0, int originY = 0)
        : target_(target), originX_(originX), originY_(originY) {}

    // A canvas whose (0, 0) lies at (x, y) of this one.
    Canvas Shifted(int x, int y) const { return Canvas(target_, originX_ + x, originY_ + y); }

    void Set(int x, int y, Rgb colour);
    Rgb Get(int x, int y) const;
    void Fill(int left, int top, int width, int height, Rgb colour);
    // A rectangle shading from `top` colour at its top line to `bottom` colour at its last.
    void VerticalGradient(int left, int top, int width, int height, Rgb topColour,
                          Rgb bottomColour);
    void Frame(int left, int top, int width, int height, Rgb colour);
    // The pixels whose centres lie within the diamond with these half extents.
    void Diamond(int centreX, int centreY, int halfWidth, int halfHeight, Rgb colour);
    void Disc(int centreX, int centreY, int radius, Rgb colour);
    // The pixels whose distance from the centre lies between the two radii.
    void Ring(int centreX, int centreY, int innerRadius, int outerRadius, Rgb colour);
    void Line(int x0, int y0, int x1, int y1, Rgb colour);

    // For drawing routines that work on the picture itself.
    PixelBuffer& Target() const { return target_; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }

  private:
    PixelBuffer& target_;
    int originX_;
    int originY_;
};

}  // namespace practice
