#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imaging/PixelBuffer.h"

// Writes `picture` as an 8-bit RGB PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const PixelBuffer& picture);

// Writes width x height pixels given as rows from the top, four bytes red, green, blue, alpha
// each, as an 8-bit RGBA PNG file; false when the file cannot be written.
bool WritePngRgba(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba);

// A picture read from a PNG file: width x height pixels as rows from the top, four bytes red,
// green, blue, alpha each. Any PNG colour type is converted to that.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The picture in the PNG file at `path`; nothing when the file cannot be read as PNG.
std::optional<RgbaPicture> ReadPngRgba(const std::string& path);
