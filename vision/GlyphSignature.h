#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CxImage;

// Entries of a glyph signature besides the run lengths.
inline constexpr std::int32_t kRowEnd = 0;
inline constexpr std::int32_t kSignatureEnd = -1;

// The run-length signature of an isolated glyph: for each row from top to bottom, the lengths
// of its alternating runs of key-coloured and other pixels, then kRowEnd; after the last row,
// kSignatureEnd.
std::vector<std::int32_t> GlyphSignature(const CxImage& isolated, std::uint32_t keyColour);

// The signature as the training aid logs it, ready to be pasted into the glyph table:
// ",1,7,1,0,1,7,1,0,-1" for two rows of runs 1, 7, 1.
std::string SignatureText(std::span<const std::int32_t> signature);
