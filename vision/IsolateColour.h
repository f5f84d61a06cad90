#pragma once

#include <cstdint>

class CxImage;

// Sets every pixel of a 24-bit image whose blue, green and red bytes each lie within
// `tolerance` of those of `textColour` to exactly the text colour, and every other pixel to
// `keyColour` (both 0x00BBGGRR). Returns whether any pixel took the text colour.
bool IsolateColour(CxImage& image, std::uint32_t textColour, std::uint32_t keyColour,
                   int tolerance);
