#pragma once

#include <optional>
#include <span>

#include "imaging/PixelBuffer.h"

// Decodes an uncompressed 24- or 32-bit BMP file (bottom-up or top-down rows) into a
// PixelBuffer. Anything else, and any file that is cut short or whose sizes do not add up,
// gives nothing.
std::optional<PixelBuffer> ReadBmp(std::span<const unsigned char> file);
