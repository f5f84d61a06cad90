#pragma once

// Absolute mouse records give the cursor position normalised to 0-65535 across the screen.

// The screen pixel (0 to screenSize - 1) that a normalised coordinate stands for, rounded to
// the nearest pixel so that a coordinate truncated by the sender still lands on its pixel.
int PixelFromNormalised(int normalised, int screenSize);
