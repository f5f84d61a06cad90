#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One section of a glyph table (vision/GlyphTable.h), indexed once so that a lookup compares a
// signature (vision/GlyphSignature.h) only with the glyphs that have as many rows.
class GlyphSection {
  public:
    // Section `fontId` of `table`, which must outlive it; empty when the table has none.
    GlyphSection(std::span<const std::int32_t> table, std::int32_t fontId);

    // The character of the first glyph, in table order, that matches the signature; '.' when
    // none does. A glyph matches when it has the same rows, at most the section's maximum
    // number of rows whose run count differs, and at most `tolerance` runs that differ from
    // the table's by more than `tolerance` pixels.
    char LookUp(std::span<const std::int32_t> signature) const;

  private:
    struct Glyph {
        const std::int32_t* entries = nullptr;
        std::int32_t rows = 0;
        std::int32_t terminator = 0;
    };

    bool Matches(const Glyph& glyph, const std::int32_t* signature) const;

    std::vector<Glyph> glyphs_;
    std::int32_t tolerance_ = 0;
    std::int32_t maxRowDifferences_ = 0;
};
