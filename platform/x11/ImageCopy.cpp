#include "platform/x11/ImageCopy.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cassert>
#include <cstring>

namespace {

bool IsNativeBgrx(const XImage& image) {
    constexpr int kNativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == kNativeOrder &&
           image.red_mask == 0xFF0000 && image.green_mask == 0x00FF00 &&
           image.blue_mask == 0x0000FF;
}

// Scales the channel of `pixel` under `mask` to 0-255.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / maximum);
}

// Copies `width` pixels of a native row, with the fourth byte cleared: padding or alpha there,
// always zero here. Eight at a time, a length the compiler vectorises at every level of
// optimisation; the rows come from memory the server has just written, so one pass is all.
void CopyNativeRow(const char* row, std::uint32_t* target, int width) {
    constexpr int kBlock = 8;
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        std::uint32_t block[kBlock];
        std::memcpy(block, row + 4 * static_cast<std::size_t>(x), sizeof block);
        for (std::uint32_t& pixel : block) {
            pixel &= 0x00FFFFFF;
        }
        std::memcpy(target + x, block, sizeof block);
    }
    for (; x < width; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), 4);
        target[x] = pixel & 0x00FFFFFF;
    }
}

}  // namespace

void CopyImageInto(const _XImage& image, int left, int top, PixelBuffer& picture) {
    assert(left >= 0 && top >= 0 && left + image.width <= picture.width &&
           top + image.height <= picture.height);
    const bool native = IsNativeBgrx(image);
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* target = &picture.at(left, top + y);
        if (native) {
            CopyNativeRow(image.data + static_cast<std::size_t>(y) * image.bytes_per_line, target,
                          image.width);
            continue;
        }
        // Other depths and orders are rare; the slow path reads them through Xlib.
        auto* source = const_cast<XImage*>(&image);
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(source, x, y);
            target[x] = Channel(pixel, image.red_mask) << 16 |
                        Channel(pixel, image.green_mask) << 8 | Channel(pixel, image.blue_mask);
        }
    }
}
