#include "practice/ScoreFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "imaging/CxImage.h"
#include "tests/CaseStride.h"
#include "vision/GlyphSignature.h"
#include "vision/GlyphTable.h"
#include "vision/IsolateColour.h"
#include "vision/ReadScore.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"

namespace practice {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// The score panel's dark grey.
constexpr std::uint32_t kPanel = 0x212121;

PixelBuffer Filled(int width, int height, std::uint32_t colour) {
    PixelBuffer picture(width, height);
    picture.pixels.assign(picture.pixels.size(), colour);
    return picture;
}

// The entries of each glyph of the reader's score section, terminator included.
std::vector<std::vector<std::int32_t>> TableGlyphs() {
    const auto table = GlyphTable();
    std::vector<std::vector<std::int32_t>> glyphs(1);
    for (std::size_t i = 3; i < table.size() && table[i] != kGlyphSectionEnd; ++i) {
        glyphs.back().push_back(table[i]);
        if (table[i] < 0) {
            glyphs.emplace_back();
        }
    }
    glyphs.pop_back();
    return glyphs;
}

TEST(ScoreFont, ShapesAreWholeGlyphsWithABlankColumnOnEitherSide) {
    for (const ScoreGlyph& glyph : ScoreGlyphs()) {
        const std::string name = std::string("a ") + glyph.digit + " of font " +
                                 std::to_string(static_cast<int>(glyph.font));
        const int width = glyph.Width();
        std::vector<bool> inkInColumn(width, false);
        for (const std::string_view row : glyph.rows) {
            ASSERT_EQ(static_cast<int>(row.size()), width) << name;
            EXPECT_EQ(row.find_first_not_of(".#"), std::string_view::npos) << name;
            for (int x = 0; x < width; ++x) {
                inkInColumn[x] = inkInColumn[x] || row[x] == '#';
            }
        }
        EXPECT_FALSE(inkInColumn.front()) << name;
        EXPECT_FALSE(inkInColumn.back()) << name;
        for (int x = 1; x < width - 1; ++x) {
            EXPECT_TRUE(inkInColumn[x]) << name << ": column " << x << " is blank";
        }
        EXPECT_NE(glyph.rows.front().find('#'), std::string_view::npos) << name;
        EXPECT_NE(glyph.rows.back().find('#'), std::string_view::npos) << name;
    }
}

// Every shape must be exactly its glyph of the reader's table (the table was collected from
// the shapes), and no earlier glyph of another digit may match it first.
TEST(ScoreFont, EveryShapeIsItsTableGlyphAndIsReadAsItsDigit) {
    const auto shapes = ScoreGlyphs();
    const auto table = TableGlyphs();
    ASSERT_EQ(shapes.size(), table.size());
    TextRecog reader;
    reader.SetSource(kNoWindow, kScoreFontId);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        PixelBuffer picture = Filled(shapes[i].Width(), shapes[i].Height(), kBlack);
        DrawGlyph(picture, 0, 0, shapes[i], kWhite);
        CxImage image;
        ASSERT_TRUE(image.CreateFromBitmap(picture));
        ASSERT_TRUE(IsolateColour(image, kWhite, kBlack, 25));
        std::vector<std::int32_t> signature = GlyphSignature(image, kBlack);
        signature.back() = shapes[i].digit == '0' ? kZeroTerminator : '0' - shapes[i].digit;
        EXPECT_EQ(signature, table[i]) << "glyph " << i + 1;
        EXPECT_EQ(reader.RecogniseGlyph(picture, kWhite, kBlack, 25), shapes[i].digit)
            << "glyph " << i + 1;
    }
}

TEST(ScoreFont, NumbersSitOnTheBaselineWithinTheirWidth) {
    for (const ScoreFont font : kScoreFonts) {
        for (const int value : {0, 1, 5, 6, 10, 56, 4711, 99999, 12345, 67890}) {
            const int x = 3;
            const int y = 2;
            PixelBuffer picture = Filled(80, 20, kBlack);
            DrawNumber(picture, x, y, value, font, kWhite);
            int left = picture.width;
            int right = -1;
            int top = picture.height;
            int bottom = -1;
            for (int py = 0; py < picture.height; ++py) {
                for (int px = 0; px < picture.width; ++px) {
                    if (picture.at(px, py) == kWhite) {
                        left = std::min(left, px);
                        right = std::max(right, px);
                        top = std::min(top, py);
                        bottom = std::max(bottom, py);
                    }
                }
            }
            const std::string what =
                std::to_string(value) + " in font " + std::to_string(static_cast<int>(font));
            EXPECT_EQ(left, x + 1) << what;
            EXPECT_EQ(right, x + NumberWidth(value, font) - 2) << what;
            EXPECT_EQ(bottom, y + FontHeight(font) - 1) << what;
            EXPECT_GE(top, y) << what;
        }
    }
}

TEST(ScoreFont, EveryScoreUpToNinetyNineThousandIsReadBack) {
    // The score lies in the 70 x 21 pixels from (origin.x - 176, origin.y - 146).
    constexpr Point kOrigin{186, 156};
    constexpr int kLeft = 10;
    constexpr int kTop = 10;
    const PixelBuffer panel = Filled(90, 40, kPanel);
    TextRecog recogniser;
    for (const ScoreFont font : kScoreFonts) {
        const int y = kTop + (21 - FontHeight(font)) / 2;
        int wrong = 0;
        for (int score = 0; score <= 99'999; score += CaseStride()) {
            PixelBuffer snapshot = panel;
            DrawNumber(snapshot, kLeft + 2, y, score, font, kWhite);
            SetSnapshot(std::move(snapshot));
            const std::int32_t read = ReadScore(recogniser, kNoWindow, kOrigin);
            if (read != score && ++wrong <= 5) {
                ADD_FAILURE() << score << " in font " << static_cast<int>(font) << " read as "
                              << read;
            }
        }
        EXPECT_EQ(wrong, 0) << "font " << static_cast<int>(font);
    }
    SetSnapshot({});
}

}  // namespace
}  // namespace practice
