#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "imaging/PixelBuffer.h"

// The digits the score panel draws its score with, in four fonts. The shapes are the ones the
// reader's glyph table was collected from (tools/collect_glyphs.cpp), so the panel and the
// reader agree by construction.

namespace practice {

// The fonts in the order of the reader's glyph table: 13 rows thin (its "1" is 12 rows),
// 13 rows bold and wider, 9 rows, and 10 rows.
enum class ScoreFont { kLarge, kLargeBold, kSmall, kMedium };
inline constexpr ScoreFont kScoreFonts[] = {ScoreFont::kLarge, ScoreFont::kLargeBold,
                                            ScoreFont::kSmall, ScoreFont::kMedium};

// One digit shape: '#' is ink and '.' background. The first and last columns are blank.
struct ScoreGlyph {
    char digit = '0';
    ScoreFont font = ScoreFont::kLarge;
    std::span<const std::string_view> rows;

    int Width() const { return static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
};

// All 45 shapes in the order of the reader's glyph table.
std::span<const ScoreGlyph> ScoreGlyphs();

// The rows of a line of the font; every glyph sits on its bottom row.
int FontHeight(ScoreFont font);

// The columns DrawNumber covers for `value` (>= 0), both outer blank columns included.
int NumberWidth(int value, ScoreFont font);

// Draws the ink of one shape in `colour` (a PixelBuffer pixel) with the shape's top-left corner
// at (x, y). Pixels outside the picture are left out.
void DrawGlyph(PixelBuffer& picture, int x, int y, const ScoreGlyph& glyph, std::uint32_t colour);

// The glyphs DrawNumber draws for `value` (>= 0), each with its top-left corner relative to
// the first glyph's blank column and the line's top row.
struct PlacedGlyph {
    const ScoreGlyph* glyph = nullptr;
    int x = 0;
    int y = 0;
};
std::vector<PlacedGlyph> LayOutNumber(int value, ScoreFont font);

// Draws `value` (>= 0) left to right with the first glyph's blank column at x and the line's top
// row at y. Neighbouring glyphs share one blank column, and all sit on the line's bottom row.
// A digit with several shapes in the font takes them in turn by its position in the number.
// The 10-row font has no 5 or 6 of its own and draws the 9-row font's.
void DrawNumber(PixelBuffer& picture, int x, int y, int value, ScoreFont font,
                std::uint32_t colour);

}  // namespace practice
