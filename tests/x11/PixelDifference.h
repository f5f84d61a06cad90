#pragma once

#include <string>

#include "imaging/PixelBuffer.h"

// Empty when `actual` equals the part of `expected` with its top-left corner at (left, top);
// otherwise where and how the first pixel differs, so a failure names one pixel, not millions.
std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected, int left = 0,
                            int top = 0);
