#pragma once

#include <cstdint>
#include <vector>

#include "imaging/PixelBuffer.h"

// The bytes of a BMP file holding `picture`, written independently of the program's own
// writer so that the reader is checked against the format itself.
std::vector<unsigned char> MakeBmpFile(const PixelBuffer& picture, int bitsPerPixel,
                                       bool topDown = false);

// A PixelBuffer from rows of RGB values (0x00BBGGRR) given top line first.
PixelBuffer MakePicture(const std::vector<std::vector<std::uint32_t>>& rowsTopFirst);
