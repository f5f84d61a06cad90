#pragma once

#include <cstdint>
#include <vector>

#include "imaging/CxImage.h"

inline std::uint16_t LoadLe16(const std::uint8_t* from) {
    return static_cast<std::uint16_t>(from[0] | from[1] << 8);
}

inline std::uint32_t LoadLe32(const std::uint8_t* from) {
    return LoadLe16(from) | std::uint32_t{LoadLe16(from + 2)} << 16;
}

// Gives every row byte, padding included, a value that differs from its neighbours, so that a
// byte read from the wrong place shows.
inline void FillRows(CxImage& image, std::uint8_t seed) {
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(image.GetHeight()); ++y) {
        std::uint8_t* row = image.GetRow(y);
        for (std::uint32_t i = 0; i < image.GetStride(); ++i) {
            row[i] = static_cast<std::uint8_t>(seed + 31 * y + 7 * i);
        }
    }
}

// Every row byte of the image, bottom row first.
inline std::vector<std::uint8_t> RowBytes(const CxImage& image) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(image.GetHeight()); ++y) {
        const std::uint8_t* row = image.GetRow(y);
        bytes.insert(bytes.end(), row, row + image.GetStride());
    }
    return bytes;
}

// Writes palette entry `index` straight into the block that Create returned.
inline void SetPaletteEntry(std::uint8_t* block, std::uint8_t index, CxImage::RgbQuad colour) {
    std::uint8_t* entry = block + 40 + 4 * index;
    entry[0] = colour.blue;
    entry[1] = colour.green;
    entry[2] = colour.red;
    entry[3] = colour.reserved;
}
