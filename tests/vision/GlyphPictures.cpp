#include "tests/vision/GlyphPictures.h"

#include <cstddef>

#include "vision/GlyphTable.h"

std::vector<TableGlyph> ScoreSectionGlyphs() {
    const auto table = GlyphTable();
    std::vector<TableGlyph> glyphs;
    TableGlyph glyph;
    std::vector<std::int32_t> row;
    // The score section is the table's first; its three header entries are skipped.
    for (std::size_t i = 3; i < table.size() && table[i] != kGlyphSectionEnd; ++i) {
        if (table[i] > 0) {
            row.push_back(table[i]);
        } else if (table[i] == 0) {
            glyph.rows.push_back(row);
            row.clear();
        } else {
            glyph.terminator = table[i];
            glyphs.push_back(glyph);
            glyph = {};
        }
    }
    return glyphs;
}

PixelBuffer PictureFromRuns(const Runs& rows) {
    int width = 0;
    for (const std::int32_t run : rows.front()) {
        width += run;
    }
    PixelBuffer picture = Filled(width, static_cast<int>(rows.size()), kPaper);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        int x = 0;
        bool text = false;
        for (const std::int32_t run : rows[y]) {
            for (int i = 0; i < run && x < width; ++i, ++x) {
                picture.at(x, static_cast<int>(y)) = text ? kInk : kPaper;
            }
            text = !text;
        }
    }
    return picture;
}

PixelBuffer Filled(int width, int height, std::uint32_t colour) {
    PixelBuffer picture(width, height);
    picture.pixels.assign(picture.pixels.size(), colour);
    return picture;
}

void DrawInk(PixelBuffer& into, const PixelBuffer& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            if (picture.at(column, row) != kPaper) {
                into.at(x + column, y + row) = picture.at(column, row);
            }
        }
    }
}
