#include "vision/ReadScore.h"

#include <gtest/gtest.h>

#include "tests/vision/GlyphPictures.h"
#include "vision/Snapshot.h"

namespace {

TEST(ReadScore, ReadsTheSeventyByTwentyOnePixelsAboveAndLeftOfTheOrigin) {
    // With the origin at (200, 160) the score lies in columns 24 to 93 and rows 14 to 34.
    constexpr Point kOrigin{200, 160};
    struct Row {
        const char* what;
        int x;  // the blank column before the 7 (13 x 9, table glyph 1)
        int y;  // its top row
        std::int32_t expected;
    };
    const Row rows[] = {
        {"inside", 40, 16, 7},
        {"blank column on the first column", 24, 16, 7},
        {"ink on the first column", 23, 16, 0},
        {"closing blank column on the last column", 85, 16, 7},
        {"ink on the last column", 86, 16, 0},
        {"top row on the first row", 40, 14, 7},
        {"top row above the first row", 40, 13, 0},
        {"bottom row on the last row searched", 40, 21, 7},
        {"bottom row on the last row", 40, 22, 0},
    };
    const PixelBuffer seven = PictureFromRuns(ScoreSectionGlyphs()[0].rows);
    TextRecog recogniser;
    for (const Row& r : rows) {
        PixelBuffer snapshot = Filled(120, 60, 0x212121);
        DrawInk(snapshot, seven, r.x, r.y);
        SetSnapshot(snapshot);
        EXPECT_EQ(ReadScore(recogniser, kNoWindow, kOrigin), r.expected) << r.what;
    }
    SetSnapshot({});
}

}  // namespace
