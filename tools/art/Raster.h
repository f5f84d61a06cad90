#pragma once

#include <cstdint>
#include <vector>

#include "imaging/PixelBuffer.h"

namespace art {

// A colour with straight (not premultiplied) alpha, channels 0 to 255, alpha 0 to 1.
struct Rgba {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

// `a` moved toward `b` by the fraction `t` (0: a, 1: b), alpha included.
Rgba Mix(Rgba a, Rgba b, double t);
// `c` moved toward white (amount > 0) or black (amount < 0) by |amount|.
Rgba Lighten(Rgba c, double amount);
// `c` with its saturation scaled by `keep` (0: grey of the same lightness).
Rgba Desaturate(Rgba c, double keep);
Rgba WithAlpha(Rgba c, double alpha);

// A picture being drawn: shapes are given as signed distance functions of the pixel centre
// (negative inside), so every edge is anti-aliased by the pixel's coverage.
class Raster {
  public:
    Raster(int width, int height, Rgba background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const { return pixels_[Index(x, y)]; }

    // Lays `colour` over pixel (x, y) with the given coverage (0 to 1); outside: nothing.
    void Blend(int x, int y, Rgba colour, double coverage);

    // Every pixel the shape covers, in the colour `paint` gives for that pixel centre.
    template <class Shape, class Paint>
    void Fill(const Shape& distance, const Paint& paint) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const double cx = x + 0.5;
                const double cy = y + 0.5;
                const double coverage = 0.5 - distance(cx, cy);
                if (coverage > 0) {
                    Blend(x, y, paint(cx, cy), coverage > 1 ? 1 : coverage);
                }
            }
        }
    }

    template <class Shape>
    void FillSolid(const Shape& distance, Rgba colour) {
        Fill(distance, [colour](double, double) { return colour; });
    }

    // The picture on an opaque surface, alpha dropped, rounded to 8 bits per channel.
    PixelBuffer ToPixels() const;
    // Rows from the top, four bytes red, green, blue, alpha per pixel.
    std::vector<std::uint8_t> ToRgbaBytes() const;

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace art
