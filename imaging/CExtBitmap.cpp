#include "imaging/CExtBitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "imaging/Vector3.h"
#include "res/BitmapPictures.h"

namespace {

// The largest whole square whose root (as ColorDistance in Vector3.h computes it) is within
// `tolerance`, so that for a whole square s, sqrt(s) > tolerance exactly when s > the limit; -1
// when none is.
std::int32_t SquaredLimit(double tolerance) {
    constexpr std::int32_t kLargest = 3 * 255 * 255;
    if (!(tolerance >= 0)) {
        return -1;
    }
    if (tolerance >= std::sqrt(static_cast<double>(kLargest))) {
        return kLargest;
    }
    auto limit = static_cast<std::int32_t>(tolerance * tolerance);
    while (limit < kLargest && std::sqrt(static_cast<double>(limit + 1)) <= tolerance) {
        ++limit;
    }
    while (limit >= 0 && std::sqrt(static_cast<double>(limit)) > tolerance) {
        --limit;
    }
    return limit;
}

}  // namespace

bool CExtBitmap::LoadFromResource(std::uint16_t id) {
    const auto picture = LoadBitmapPicture(id);
    if (!picture) {
        return false;
    }
    return LoadPixels(*picture);
}

bool CExtBitmap::LoadPixels(const PixelBuffer& bitmap) {
    return LoadPixels(PixelBuffer(bitmap));
}

bool CExtBitmap::LoadPixels(PixelBuffer&& bitmap) {
    if (bitmap.empty() || !bitmap.consistent()) {
        return false;
    }
    width_ = bitmap.width;
    height_ = bitmap.height;
    pixels_ = std::move(bitmap.pixels);
    return true;
}

PixelBuffer CExtBitmap::TakePixels() {
    PixelBuffer taken;
    taken.width = width_;
    taken.height = height_;
    taken.pixels = std::move(pixels_);
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    return taken;
}

// Reads both pictures' stored pixels directly and compares squared distances in integers: the
// same outcome as PixelAt and ColorDistance pixel by pixel, at a fraction of the cost.
int CExtBitmap::MatchAt(const CExtBitmap& image, int x, int y, std::uint32_t key,
                        double tolerance) const {
    if (height_ <= 0) {
        return 0;
    }
    const std::int32_t limit = SquaredLimit(tolerance);
    // PixelAt gives 24 bits: a key with more set is never met.
    const bool keyMet = (key >> 24) == 0;
    const std::uint32_t storedKey = SwapRedAndBlue(key);
    const auto imageSize = static_cast<std::int64_t>(image.pixels_.size());
    bool compared = false;
    for (int r = 0; r < height_; ++r) {
        const std::uint32_t* row = &pixels_[static_cast<std::size_t>(height_ - r - 1) * width_];
        // As PixelAt does, a position outside the image's pixel array reads 0.
        const std::int64_t imageRow =
            (static_cast<std::int64_t>(image.height_) - (y + r) - 1) * image.width_ + x;
        for (int c = 0; c < width_; ++c) {
            const std::uint32_t t = row[c];
            if (keyMet && (t & 0xFFFFFF) == storedKey) {
                continue;
            }
            const std::int64_t index = imageRow + c;
            const std::uint32_t p = index >= 0 && index < imageSize
                                        ? image.pixels_[static_cast<std::size_t>(index)]
                                        : 0;
            if (SquaredColorDistance(p, t) > limit) {
                return 0;
            }
            compared = true;
        }
    }
    return compared ? 1 : 0;
}

TransparencyMask CExtBitmap::CreateMask(std::uint32_t key, KeyColour keyColour) const {
    if (keyColour == KeyColour::TopLeft) {
        key = PixelAt(0, 0);
    }
    TransparencyMask mask{width_, height_, std::vector<bool>(pixels_.size())};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            mask.keyed[static_cast<std::size_t>(y) * width_ + x] = PixelAt(x, y) == key;
        }
    }
    return mask;
}

void CExtBitmap::DrawTransparent(PixelBuffer& target, int x, int y, std::uint32_t key,
                                 KeyColour keyColour) const {
    const TransparencyMask mask = CreateMask(key, keyColour);
    const int firstRow = std::max(0, -y);
    const int lastRow = std::min(height_, target.height - y);
    const int firstCol = std::max(0, -x);
    const int lastCol = std::min(width_, target.width - x);
    for (int r = firstRow; r < lastRow; ++r) {
        for (int c = firstCol; c < lastCol; ++c) {
            if (!mask.at(c, r)) {
                target.at(x + c, y + r) =
                    pixels_[static_cast<std::size_t>(height_ - 1 - r) * width_ + c];
            }
        }
    }
}
