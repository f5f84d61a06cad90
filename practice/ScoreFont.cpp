#include "practice/ScoreFont.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

namespace practice {

namespace {

constexpr std::size_t kFontCount = std::size(kScoreFonts);

// The shapes of each font by digit, in table order, and each font's line height.
struct FontIndex {
    std::array<std::array<std::vector<const ScoreGlyph*>, 10>, kFontCount> shapes;
    std::array<int, kFontCount> height{};
};

const FontIndex& Index() {
    static const FontIndex index = [] {
        FontIndex built;
        for (const ScoreGlyph& glyph : ScoreGlyphs()) {
            const auto font = static_cast<std::size_t>(glyph.font);
            built.shapes[font][glyph.digit - '0'].push_back(&glyph);
            built.height[font] = std::max(built.height[font], glyph.Height());
        }
        // The reader's 10-row font has no 5 and no 6, so the panel borrows the 9-row ones.
        auto& medium = built.shapes[static_cast<std::size_t>(ScoreFont::kMedium)];
        const auto& small = built.shapes[static_cast<std::size_t>(ScoreFont::kSmall)];
        for (const int digit : {5, 6}) {
            medium[digit] = small[digit];
        }
        return built;
    }();
    return index;
}

// The shape of the digit at `position` (from the left) of a number.
const ScoreGlyph& ShapeAt(ScoreFont font, char digit, std::size_t position) {
    const auto& shapes = Index().shapes[static_cast<std::size_t>(font)][digit - '0'];
    return *shapes[position % shapes.size()];
}

}  // namespace

int FontHeight(ScoreFont font) {
    return Index().height[static_cast<std::size_t>(font)];
}

int NumberWidth(int value, ScoreFont font) {
    assert(value >= 0);
    const std::string digits = std::to_string(value);
    int width = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        width += ShapeAt(font, digits[i], i).Width() - 1;
    }
    return width;
}

void DrawGlyph(PixelBuffer& picture, int x, int y, const ScoreGlyph& glyph, std::uint32_t colour) {
    for (int row = 0; row < glyph.Height(); ++row) {
        const int py = y + row;
        if (py < 0 || py >= picture.height) {
            continue;
        }
        const std::string_view line = glyph.rows[row];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            const int px = x + column;
            if (line[column] == '#' && px >= 0 && px < picture.width) {
                picture.at(px, py) = colour;
            }
        }
    }
}

std::vector<PlacedGlyph> LayOutNumber(int value, ScoreFont font) {
    assert(value >= 0);
    const std::string digits = std::to_string(value);
    const int lineHeight = FontHeight(font);
    std::vector<PlacedGlyph> placed;
    int x = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const ScoreGlyph& glyph = ShapeAt(font, digits[i], i);
        placed.push_back({&glyph, x, lineHeight - glyph.Height()});
        // The next glyph starts on this one's closing blank column.
        x += glyph.Width() - 1;
    }
    return placed;
}

void DrawNumber(PixelBuffer& picture, int x, int y, int value, ScoreFont font,
                std::uint32_t colour) {
    for (const PlacedGlyph& placed : LayOutNumber(value, font)) {
        DrawGlyph(picture, x + placed.x, y + placed.y, *placed.glyph, colour);
    }
}

}  // namespace practice
