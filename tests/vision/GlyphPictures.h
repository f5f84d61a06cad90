#pragma once

#include <cstdint>
#include <vector>

#include "imaging/PixelBuffer.h"

// Pictures for the reader's tests, built from run lengths the way the glyph table writes them.

inline constexpr std::uint32_t kInk = 0xFFFFFF;
inline constexpr std::uint32_t kPaper = 0x000000;

// Rows of alternating run lengths, background first.
using Runs = std::vector<std::vector<std::int32_t>>;

struct TableGlyph {
    Runs rows;
    std::int32_t terminator = 0;
};

// The glyphs of the score section of the program's glyph table, in table order.
std::vector<TableGlyph> ScoreSectionGlyphs();

// A picture of `rows`, text runs in kInk and background runs in kPaper.
PixelBuffer PictureFromRuns(const Runs& rows);

// A picture of `width` x `height` pixels of one colour.
PixelBuffer Filled(int width, int height, std::uint32_t colour);

// Copies the non-background pixels of `picture` into `into` with its top-left corner at (x, y).
void DrawInk(PixelBuffer& into, const PixelBuffer& picture, int x, int y);
