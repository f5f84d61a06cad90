#include "tools/art/Raster.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
            a.blue + (b.blue - a.blue) * t, a.alpha + (b.alpha - a.alpha) * t};
}

Rgba Lighten(Rgba c, double amount) {
    const Rgba target = amount >= 0 ? Rgba{255, 255, 255, c.alpha} : Rgba{0, 0, 0, c.alpha};
    return Mix(c, target, std::abs(amount));
}

Rgba Desaturate(Rgba c, double keep) {
    const double grey = 0.30 * c.red + 0.59 * c.green + 0.11 * c.blue;
    return Mix(Rgba{grey, grey, grey, c.alpha}, c, keep);
}

Rgba WithAlpha(Rgba c, double alpha) {
    c.alpha = alpha;
    return c;
}

Raster::Raster(int width, int height, Rgba background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, background) {}

void Raster::Blend(int x, int y, Rgba colour, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Rgba& under = pixels_[Index(x, y)];
    const double top = colour.alpha * coverage;
    const double below = under.alpha * (1 - top);
    const double alpha = top + below;
    if (alpha <= 0) {
        under = Rgba{0, 0, 0, 0};
        return;
    }
    under = {(colour.red * top + under.red * below) / alpha,
             (colour.green * top + under.green * below) / alpha,
             (colour.blue * top + under.blue * below) / alpha, alpha};
}

PixelBuffer Raster::ToPixels() const {
    PixelBuffer picture(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba c = at(x, y);
            picture.at(x, y) = static_cast<std::uint32_t>(Channel(c.red)) << 16 |
                               static_cast<std::uint32_t>(Channel(c.green)) << 8 | Channel(c.blue);
        }
    }
    return picture;
}

std::vector<std::uint8_t> Raster::ToRgbaBytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Rgba& c : pixels_) {
        bytes.push_back(Channel(c.red));
        bytes.push_back(Channel(c.green));
        bytes.push_back(Channel(c.blue));
        bytes.push_back(Channel(c.alpha * 255));
    }
    return bytes;
}

}  // namespace art
