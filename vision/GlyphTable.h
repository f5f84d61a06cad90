#pragma once

#include <cstdint>
#include <span>

// The glyphs the text reader knows, as signed 32-bit entries. The table is made of sections: a
// header (font id, tolerance, maximum row differences), glyph signatures back to back, then
// kGlyphSectionEnd. A glyph's signature gives, for each pixel row from the top, the lengths of
// its alternating runs of background and text pixels (starting with background), then 0; after
// the last row, a negative terminator names the character: kZeroTerminator for '0', -1 to -9
// for the digits 1 to 9, and -c for the character with code c.
std::span<const std::int32_t> GlyphTable();

inline constexpr std::int32_t kGlyphSectionEnd = 2000;
inline constexpr std::int32_t kZeroTerminator = -9999;

// The section of the score's digits: tolerance 2, no row differences, 45 glyphs in four sizes.
inline constexpr std::int32_t kScoreFontId = 2001;
