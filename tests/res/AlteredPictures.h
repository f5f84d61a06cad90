#pragma once

#include <cstdint>

#include "imaging/BmpReader.h"
#include "imaging/PixelBuffer.h"
#include "res/BitmapTable.h"

// Built-in pictures and altered copies of them, for the tests of pictures that stand in for the
// built-in ones.

inline PixelBuffer BuiltIn(std::uint16_t id) {
    return ReadBmp(FindBitmapResource(id)).value_or(PixelBuffer{});
}

// The picture with every colour turned round: the same size, but unlike it.
inline PixelBuffer Inverted(PixelBuffer picture) {
    for (std::uint32_t& pixel : picture.pixels) {
        pixel ^= 0xFFFFFF;
    }
    return picture;
}

// The picture one column wider, so that its size no longer fits.
inline PixelBuffer Widened(const PixelBuffer& picture) {
    PixelBuffer wider(picture.width + 1, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            wider.at(x, y) = picture.at(x, y);
        }
    }
    return wider;
}
