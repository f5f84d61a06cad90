#pragma once

// Absolute mouse records give the cursor position normalised to 0-65535 across the screen.
// A screen one pixel across (or less) has only pixel 0, which both directions map to 0.

// The normalised coordinate of a screen pixel: the pixel scaled to 0-65535 and truncated, so
// the first pixel gives 0 and the last 65535. A pixel off the screen gives a value outside
// 0-65535, which the receiving side brings back to the screen's edge.
int NormalisedFromPixel(int pixel, int screenSize);

// The screen pixel (0 to screenSize - 1) that a normalised coordinate stands for, rounded to
// the nearest pixel so that a coordinate truncated by the sender still lands on its pixel.
// Values outside 0-65535 count as the nearest end of that range.
int PixelFromNormalised(int normalised, int screenSize);
