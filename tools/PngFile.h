#pragma once

#include <string>

#include "imaging/PixelBuffer.h"

// Writes `picture` as an 8-bit RGB PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const PixelBuffer& picture);
