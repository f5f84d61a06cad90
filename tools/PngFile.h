#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/PixelBuffer.h"

// Writes `picture` as an 8-bit RGB PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const PixelBuffer& picture);

// Writes width x height pixels given as rows from the top, four bytes red, green, blue, alpha
// each, as an 8-bit RGBA PNG file; false when the file cannot be written.
bool WritePngRgba(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba);
