#pragma once

#include <string_view>

#include "tools/art/Raster.h"

namespace art {

// A monoline sans-serif font of our own, drawn as strokes with round ends so that it renders
// the same everywhere at any size. It knows the letters the button labels use; other
// characters are left out. Sizes are the height of a capital letter in pixels.
struct TextStyle {
    double capHeight = 9;
    double stroke = 1.5;
    Rgba colour;
};

// The width of `text` in pixels, from the left of its first stroke to the right of its last.
double TextWidth(std::string_view text, const TextStyle& style);

// Draws `text` with its left edge at `left` and its baseline at `baseline`.
void DrawText(Raster& raster, std::string_view text, double left, double baseline,
              const TextStyle& style);

}  // namespace art
