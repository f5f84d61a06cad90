#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "tests/vision/GlyphPictures.h"
#include "vision/GlyphTable.h"
#include "vision/TextRecog.h"

namespace {

char DigitOf(std::int32_t terminator) {
    return terminator == kZeroTerminator ? '0' : static_cast<char>('0' - terminator);
}

TextRecog ScoreReader() {
    TextRecog reader;
    reader.SetSource(kNoWindow, kScoreFontId);
    return reader;
}

TEST(RecogniseGlyph, KnowsEveryGlyphOfTheTableAsItsOwnDigit) {
    const TextRecog reader = ScoreReader();
    const auto glyphs = ScoreSectionGlyphs();
    ASSERT_EQ(glyphs.size(), 45u);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(reader.RecogniseGlyph(PictureFromRuns(glyphs[i].rows), kInk, kPaper, 25),
                  DigitOf(glyphs[i].terminator))
            << "glyph " << i + 1;
    }
}

// Glyph 3 of the table, a 0 of 13 rows, with some of its rows replaced.
Runs ZeroWith(const std::vector<std::pair<int, std::vector<std::int32_t>>>& changes) {
    Runs rows = {{3, 2, 3}, {2, 4, 2}};
    rows.insert(rows.end(), 9, {1, 1, 4, 1, 1});
    rows.push_back({2, 4, 2});
    rows.push_back({3, 2, 3});
    for (const auto& [row, runs] : changes) {
        rows[row] = runs;
    }
    return rows;
}

TEST(RecogniseGlyph, AllowsSmallRunDifferencesAndAtMostTwoLargeOnes) {
    // In rows of 1 1 4 1 1: 3 1 2 1 1 differs by 2 at most; 3 1 1 1 2 has one run 3 off;
    // 4 1 1 1 1 has two.
    const std::vector<std::int32_t> small = {3, 1, 2, 1, 1};
    const std::vector<std::int32_t> oneLarge = {3, 1, 1, 1, 2};
    const std::vector<std::int32_t> twoLarge = {4, 1, 1, 1, 1};
    Runs rowMissing = ZeroWith({});
    rowMissing.erase(rowMissing.begin());
    struct Row {
        const char* what;
        Runs rows;
        char expected;
    };
    const Row rows[] = {
        {"as in the table", ZeroWith({}), '0'},
        {"every middle row within 2",
         ZeroWith({{2, small},
                   {3, small},
                   {4, small},
                   {5, small},
                   {6, small},
                   {7, small},
                   {8, small},
                   {9, small},
                   {10, small}}),
         '0'},
        {"two runs 3 off in two rows", ZeroWith({{4, oneLarge}, {8, oneLarge}}), '0'},
        {"two runs 3 off in one row", ZeroWith({{4, twoLarge}, {8, small}}), '0'},
        {"a third run 3 off", ZeroWith({{4, oneLarge}, {6, oneLarge}, {8, oneLarge}}), '.'},
        {"three runs 3 off in two rows", ZeroWith({{4, twoLarge}, {8, oneLarge}}), '.'},
        {"a row with more runs", ZeroWith({{6, {1, 1, 1, 1, 1, 1, 1, 1}}}), '.'},
        {"a row with fewer runs", ZeroWith({{6, {1, 6, 1}}}), '.'},
        {"a row missing", rowMissing, '.'},
        {"no text at all", Runs(13, {8}), '.'},
    };
    const TextRecog reader = ScoreReader();
    for (const Row& r : rows) {
        EXPECT_EQ(reader.RecogniseGlyph(PictureFromRuns(r.rows), kInk, kPaper, 25), r.expected)
            << r.what;
    }
}

TEST(RecogniseGlyph, UsesTheSectionOfItsFontAndNamesCharactersByTheirTerminators) {
    // Font 9's section comes first, and its glyph has a run equal to 3; only the section whose
    // header names the font may be used.
    // clang-format off
    const std::int32_t table[] = {
        9, 2, 0,
        1, 3, 1, 0, -8,
        kGlyphSectionEnd,
        3, 0, 0,
        1, 1, 1, 0, -45,
        1, 2, 1, 0, kZeroTerminator,
        1, 3, 3, 0, -7,
        kGlyphSectionEnd,
    };
    // clang-format on
    struct Row {
        std::int32_t font;
        Runs rows;
        char expected;
    };
    const Row rows[] = {
        {3, {{1, 1, 1}}, '-'}, {3, {{1, 2, 1}}, '0'}, {3, {{1, 3, 3}}, '7'}, {3, {{1, 4, 1}}, '.'},
        {9, {{1, 1, 1}}, '8'}, {9, {{1, 3, 1}}, '8'}, {5, {{1, 1, 1}}, '.'},
    };
    TextRecog reader(table);
    for (const Row& r : rows) {
        reader.SetSource(kNoWindow, r.font);
        EXPECT_EQ(reader.RecogniseGlyph(PictureFromRuns(r.rows), kInk, kPaper, 25), r.expected)
            << "font " << r.font << ", text run " << r.rows[0][1];
    }
}

TEST(RecogniseGlyph, ReadsOnlyPixelsWithinTheToleranceOfTheTextColour) {
    PixelBuffer glyph = PictureFromRuns(ZeroWith({}));
    for (std::uint32_t& pixel : glyph.pixels) {
        if (pixel == kInk) {
            pixel = 0xE6E6E6;  // 25 below white in every channel
        }
    }
    const TextRecog reader = ScoreReader();
    EXPECT_EQ(reader.RecogniseGlyph(glyph, kInk, kPaper, 25), '0');
    EXPECT_EQ(reader.RecogniseGlyph(glyph, kInk, kPaper, 24), '.');
}

}  // namespace
