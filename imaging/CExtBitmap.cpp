#include "imaging/CExtBitmap.h"

#include <algorithm>
#include <utility>

#include "imaging/Vector3.h"
#include "res/BitmapPictures.h"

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

std::uint32_t CExtBitmap::PixelAt(int x, int y) const {
    if (pixels_.empty()) {
        return 0;
    }
    const std::int64_t index = (static_cast<std::int64_t>(height_) - y - 1) * width_ + x;
    if (index < 0 || index >= static_cast<std::int64_t>(pixels_.size())) {
        return 0;
    }
    // The stored pixel is 0x00RRGGBB; callers get 0x00BBGGRR.
    const std::uint32_t p = pixels_[static_cast<std::size_t>(index)];
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

int CExtBitmap::MatchAt(const CExtBitmap& image, int x, int y, std::uint32_t key,
                        double tolerance) const {
    if (height_ <= 0) {
        return 0;
    }
    bool compared = false;
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const std::uint32_t t = PixelAt(c, r);
            if (t == key) {
                continue;
            }
            if (ColorDistance(image.PixelAt(x + c, y + r), t) > tolerance) {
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
