#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/PixelBuffer.h"

// The first pixel of row `y` (counted from the top) of a picture, whose rows are stored
// bottom-up; the row's pixels follow it from left to right.
inline const std::uint32_t* RowFromTop(const PixelBuffer& picture, int y) {
    return &picture.pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width];
}
