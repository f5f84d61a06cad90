#pragma once

#include <string_view>

#include "practice/Canvas.h"

namespace practice {

// Writes `text` (capital letters, digits, spaces and a few signs) in a 5 x 7 pixel font with
// one column between letters, its top-left corner at (x, y), each pixel `scale` pixels wide.
// Returns the width written.
int DrawLabel(Canvas& canvas, int x, int y, std::string_view text, Rgb colour, int scale = 1);

// The width DrawLabel would write.
int LabelWidth(std::string_view text, int scale = 1);

}  // namespace practice
