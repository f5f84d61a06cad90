#pragma once

#include <cstddef>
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

// The first pixel of row `y` (counted from the top) of a picture, whose rows are stored
// bottom-up; the row's pixels follow it from left to right.
inline const std::uint32_t* RowFromTop(const PixelBuffer& picture, int y) {
    return &picture.pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width];
}
inline std::uint32_t* RowFromTop(PixelBuffer& picture, int y) {
    return &picture.pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width];
}

// The width x height pixels of `source` from (left, top), y counted from the top; pixels that
// lie outside `source` are black. A source whose pixels do not add up to its size reads as
// black; so does a region's in CropInto, which then fills only the pixels it has.
PixelBuffer Crop(const PixelBuffer& source, int left, int top, int width, int height);

// Crop into `region`, which keeps its size and its memory.
void CropInto(const PixelBuffer& source, int left, int top, PixelBuffer& region);

// Copies `picture` onto `target` with its top-left pixel at (left, top); whatever falls outside
// `target` is left out. Nothing is copied when either one's pixels do not add up to its size.
void Paste(PixelBuffer& target, const PixelBuffer& picture, int left, int top);
