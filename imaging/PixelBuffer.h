#pragma once

#include <cstdint>
#include <vector>

// The platform-neutral picture that captures, templates and bitmaps are exchanged as:
// width x height 32-bit pixels with the bytes blue, green, red and an unused fourth byte
// (read as a little-endian number: 0x00RRGGBB), rows stored bottom-up with no padding.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    bool consistent() const {
        return width >= 0 && height >= 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }

    // Pixel (x, y) with y counted from the top of the picture.
    std::uint32_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
    }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
    }
};

// The width x height pixels of `source` from (left, top), y counted from the top; pixels that
// lie outside `source` are black.
PixelBuffer Crop(const PixelBuffer& source, int left, int top, int width, int height);
