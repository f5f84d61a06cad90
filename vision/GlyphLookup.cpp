#include "vision/GlyphLookup.h"

#include <algorithm>
#include <cstddef>

#include "vision/GlyphSignature.h"
#include "vision/GlyphTable.h"

namespace {

// The character a glyph's negative terminator names.
char CharacterOf(std::int32_t terminator) {
    if (terminator == kZeroTerminator) {
        return '0';
    }
    if (terminator >= -9) {
        return static_cast<char>('0' - terminator);
    }
    return static_cast<char>(-terminator);
}

// Where the header of section `fontId` starts, or the table's size when there is none. The
// sections are walked by their structure (header, glyphs, end marker), so that a run length
// equal to the font id is never taken for a header.
std::size_t FindSection(std::span<const std::int32_t> table, std::int32_t fontId) {
    std::size_t i = 0;
    while (i + 3 <= table.size() && table[i] != fontId) {
        i += 3;
        while (i < table.size() && table[i] != kGlyphSectionEnd) {
            ++i;
        }
        ++i;
    }
    return i + 3 <= table.size() ? i : table.size();
}

}  // namespace

GlyphSection::GlyphSection(std::span<const std::int32_t> table, std::int32_t fontId) {
    std::size_t i = FindSection(table, fontId);
    if (i == table.size()) {
        return;
    }
    tolerance_ = table[i + 1];
    maxRowDifferences_ = table[i + 2];
    i += 3;
    while (i < table.size() && table[i] != kGlyphSectionEnd) {
        Glyph glyph{table.data() + i, 0, 0};
        while (i < table.size() && table[i] >= 0) {
            glyph.rows += table[i] == kRowEnd ? 1 : 0;
            ++i;
        }
        // A glyph cut short by the end of the table is left out.
        if (i == table.size()) {
            return;
        }
        glyph.terminator = table[i++];
        glyphs_.push_back(glyph);
    }
}

char GlyphSection::LookUp(std::span<const std::int32_t> signature) const {
    // The comparison relies on the signature's end marker to stop.
    if (signature.empty() || signature.back() != kSignatureEnd) {
        return '.';
    }
    // Glyphs with another number of rows never match, so they are not compared.
    const auto rows =
        static_cast<std::int32_t>(std::count(signature.begin(), signature.end(), kRowEnd));
    for (const Glyph& glyph : glyphs_) {
        if (glyph.rows == rows && Matches(glyph, signature.data())) {
            return CharacterOf(glyph.terminator);
        }
    }
    return '.';
}

bool GlyphSection::Matches(const Glyph& glyph, const std::int32_t* signature) const {
    const std::int32_t* entry = glyph.entries;
    const std::int32_t* seen = signature;
    std::int32_t mismatches = 0;
    std::int32_t rowDifferences = 0;
    // Both the glyph and the signature end in a negative entry, which stops every loop.
    for (;;) {
        if (mismatches > tolerance_ || rowDifferences > maxRowDifferences_) {
            return false;
        }
        if (*seen < 0 || *entry < 0) {
            return *seen < 0 && *entry < 0;
        }
        if (*seen == kRowEnd && *entry == kRowEnd) {
            ++seen;
            ++entry;
        } else if (*seen == kRowEnd) {
            // The signature's row has ended first: the table's remaining runs are skipped.
            while (*entry > 0) {
                ++entry;
            }
            ++rowDifferences;
        } else if (*entry == kRowEnd) {
            while (*seen > 0) {
                ++seen;
            }
            ++rowDifferences;
        } else {
            const std::int32_t difference = *seen - *entry;
            if (difference > tolerance_ || -difference > tolerance_) {
                ++mismatches;
            }
            ++seen;
            ++entry;
        }
    }
}
