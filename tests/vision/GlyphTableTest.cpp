#include "vision/GlyphTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/vision/GlyphPictures.h"

namespace {

TEST(GlyphTable, HoldsOneScoreSectionOfFortyFiveDigits) {
    const auto table = GlyphTable();
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table[0], kScoreFontId);
    EXPECT_EQ(table[1], 2) << "tolerance";
    EXPECT_EQ(table[2], 0) << "maximum row differences";
    EXPECT_EQ(table.back(), kGlyphSectionEnd);
    EXPECT_EQ(std::count(table.begin(), table.end(), kGlyphSectionEnd), 1);

    struct Row {
        std::int32_t terminator;
        std::size_t rows;
        int width;
    };
    // Digit, rows and width (a blank column on either side included) of each glyph in order.
    constexpr std::int32_t z = kZeroTerminator;
    const Row expected[] = {
        {-7, 13, 9}, {-1, 12, 6},  {z, 13, 8},   {-5, 13, 9},  {-3, 13, 8},  {-8, 13, 8},
        {-6, 13, 8}, {-2, 13, 9},  {-4, 13, 10}, {-9, 13, 8},  {-5, 13, 9},  {-1, 13, 7},
        {-1, 13, 7}, {-2, 13, 10}, {-6, 13, 10}, {-3, 13, 10}, {-5, 13, 10}, {-7, 13, 10},
        {-1, 13, 7}, {-9, 13, 10}, {-8, 13, 10}, {z, 13, 10},  {-4, 13, 10}, {-7, 9, 7},
        {-5, 9, 7},  {-9, 9, 7},   {-1, 9, 6},   {-6, 9, 7},   {-3, 9, 7},   {-8, 9, 7},
        {z, 9, 7},   {-4, 9, 8},   {-6, 9, 7},   {-4, 9, 7},   {-2, 9, 7},   {-7, 10, 8},
        {z, 10, 8},  {-1, 10, 6},  {-1, 10, 6},  {-2, 10, 8},  {-9, 10, 8},  {-8, 10, 8},
        {-9, 10, 8}, {-4, 10, 8},  {-3, 10, 8},
    };
    const auto glyphs = ScoreSectionGlyphs();
    ASSERT_EQ(glyphs.size(), std::size(expected));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].terminator, expected[i].terminator) << "glyph " << i + 1;
        EXPECT_EQ(glyphs[i].rows.size(), expected[i].rows) << "glyph " << i + 1;
        for (const auto& row : glyphs[i].rows) {
            int width = 0;
            for (const std::int32_t run : row) {
                width += run;
            }
            EXPECT_EQ(width, expected[i].width) << "glyph " << i + 1;
        }
    }
}

// These four glyphs are fixed entries: recollecting the table from the score font must give
// them back run for run.
TEST(GlyphTable, KeepsTheFourReferenceDigitsExactly) {
    const Runs seven = {{1, 7, 1}, {1, 7, 1}, {7, 1, 1}, {6, 1, 2}, {5, 2, 2}, {5, 1, 3}, {5, 1, 3},
                        {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {3, 1, 5}, {3, 1, 5}, {3, 1, 5}};
    Runs zero = {{3, 2, 3}, {2, 4, 2}};
    zero.insert(zero.end(), 9, {1, 1, 4, 1, 1});
    zero.insert(zero.end(), {{2, 4, 2}, {3, 2, 3}});
    const Runs five = {{2, 5, 2},       {2, 5, 2},       {9},       {1, 1, 7}, {1, 5, 3},
                       {1, 6, 2},       {1, 1, 4, 1, 2}, {7, 1, 1}, {7, 1, 1}, {6, 1, 2},
                       {1, 1, 4, 1, 2}, {1, 6, 2},       {2, 3, 4}};
    Runs one = {{4, 1, 1}, {2, 3, 1}, {1, 4, 1}, {1, 1, 2, 1, 1}};
    one.insert(one.end(), 5, {4, 1, 1});

    const auto glyphs = ScoreSectionGlyphs();
    ASSERT_EQ(glyphs.size(), 45u);
    EXPECT_EQ(glyphs[0].rows, seven);
    EXPECT_EQ(glyphs[0].terminator, -7);
    EXPECT_EQ(glyphs[2].rows, zero);
    EXPECT_EQ(glyphs[2].terminator, kZeroTerminator);
    EXPECT_EQ(glyphs[3].rows, five);
    EXPECT_EQ(glyphs[3].terminator, -5);
    EXPECT_EQ(glyphs[26].rows, one);
    EXPECT_EQ(glyphs[26].terminator, -1);
}

}  // namespace
