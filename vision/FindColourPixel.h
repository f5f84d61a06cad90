#pragma once

#include <cstdint>

#include "platform/Point.h"

class CxImage;

enum class RowScan { kFromTop, kFromBottom };

// The first pixel within columns [left, right) and rows [top, bottom) of `image` (rows counted
// from the top, both ranges clipped to the image) whose blue, green and red bytes each lie
// within the match tolerance of `colour` (0x00BBGGRR). Rows are scanned from the top or from
// the bottom, each row from left to right. (-1, -1) when there is no such pixel.
Point FindColourPixel(const CxImage& image, std::uint32_t colour, int left, int top, int right,
                      int bottom, RowScan direction);
