#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/BmpReader.h"
#include "imaging/PixelBuffer.h"

// A picture made from fuzz input. Input that holds a BMP file (the seeds are the program's own
// bitmaps) gives its picture; any other input gives a picture of the width and height it
// declares, its bytes repeated as pixels, or, when it asks for it, one whose pixels do not add
// up to its declared size, as a careless caller might hand over.
inline PixelBuffer FuzzPicture(FuzzedDataProvider& input, int maxSide) {
    const int width = input.ConsumeIntegralInRange(0, maxSide);
    const int height = input.ConsumeIntegralInRange(0, maxSide);
    const bool mismatched = input.ConsumeIntegralInRange(0, 15) == 0;
    const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    if (auto picture = ReadBmp(std::span(bytes))) {
        return std::move(*picture);
    }
    PixelBuffer picture;
    picture.width = width;
    picture.height = height;
    const std::size_t count =
        mismatched ? bytes.size() / 4 : static_cast<std::size_t>(width) * height;
    picture.pixels.resize(count);
    for (std::size_t i = 0; i < count && !bytes.empty(); ++i) {
        const std::size_t at = (i * 3) % bytes.size();
        picture.pixels[i] = bytes[at] | (bytes[(at + 1) % bytes.size()] << 8) |
                            (bytes[(at + 2) % bytes.size()] << 16);
    }
    return picture;
}
