#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/vision/GlyphPictures.h"
#include "vision/GlyphTable.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"

namespace {

// The line read in these tests: 40 x 21 pixels of a 60 x 30 snapshot.
constexpr InclusiveRect kLine{10, 5, 49, 25};

struct Placed {
    char glyph;  // '7': table glyph 1, 13 x 9; '0': table glyph 3, 13 x 8
    int x;       // snapshot column of the glyph's blank column before its ink
    int y;       // snapshot row of its top row
};

PixelBuffer SnapshotWith(const std::vector<Placed>& glyphs) {
    const auto table = ScoreSectionGlyphs();
    PixelBuffer snapshot = Filled(60, 30, kPaper);
    for (const Placed& p : glyphs) {
        DrawInk(snapshot, PictureFromRuns(table[p.glyph == '7' ? 0 : 2].rows), p.x, p.y);
    }
    return snapshot;
}

class ReadTextTest : public testing::Test {
  protected:
    void TearDown() override { SetSnapshot({}); }
};

TEST_F(ReadTextTest, CutsTheLineIntoGlyphsAtBlankColumns) {
    constexpr VerticalTrim kTrim = VerticalTrim::kOn;
    struct Row {
        std::vector<Placed> glyphs;
        int gap;
        VerticalTrim trim;
        std::string expected;
        const char* what;
    };
    const Row rows[] = {
        {{{'7', 12, 8}, {'0', 20, 8}}, 1, kTrim, "70", "one blank column between"},
        {{{'7', 12, 8}, {'0', 30, 6}}, 1, kTrim, "70", "several blank columns between"},
        {{{'7', 12, 8}, {'0', 19, 8}}, 1, kTrim, ".", "touching glyphs are one"},
        {{{'7', 9, 8}, {'0', 18, 8}}, 1, kTrim, "0", "a glyph on the left edge is skipped"},
        {{{'7', 10, 8}}, 1, kTrim, "7", "a blank first column, then a glyph"},
        {{{'7', 12, 8}, {'0', 43, 8}}, 1, kTrim, "7", "text on the right edge ends the read"},
        {{{'7', 12, 8}, {'0', 42, 8}}, 1, kTrim, "70", "a blank last column after a glyph"},
        {{{'7', 12, 8}}, 1, VerticalTrim::kOff, ".", "untrimmed, 21 rows match no glyph"},
        {{{'0', 12, 13}}, 1, kTrim, ".", "trimming leaves out the last row"},
        {{{'7', 12, 8}, {'0', 20, 8}}, 3, kTrim, "7", "a gap of 3 lands inside the next glyph"},
        {{{'7', 12, 8}, {'0', 22, 8}}, 3, kTrim, "70", "a gap of 3 skips two blank columns"},
        {{{'7', 12, 8}, {'0', 20, 8}}, -5, kTrim, "70", "a gap below 1 still moves on"},
        {{}, 1, kTrim, "", "nothing to read"},
    };
    TextRecog reader;
    reader.SetSource(kNoWindow, kScoreFontId);
    for (const Row& r : rows) {
        SetSnapshot(SnapshotWith(r.glyphs));
        EXPECT_EQ(reader.ReadText(kLine, kInk, kPaper, GlyphDumping::kOff, 25, r.gap, r.trim),
                  r.expected)
            << r.what;
    }
}

TEST_F(ReadTextTest, ReadsEachCharacterOfItsTable) {
    // One-row glyphs: a minus, a 1 and a 2, told apart by the length of their text run.
    const std::int32_t table[] = {
        5, 0, 0, 1, 1, 1, 0, -45, 1, 2, 1, 0, -1, 1, 3, 1, 0, -2, kGlyphSectionEnd};
    PixelBuffer snapshot = Filled(60, 30, kPaper);
    DrawInk(snapshot, PictureFromRuns({{1, 1, 1}}), 12, 10);
    DrawInk(snapshot, PictureFromRuns({{1, 2, 1}}), 14, 10);
    DrawInk(snapshot, PictureFromRuns({{1, 3, 1}}), 17, 10);
    SetSnapshot(snapshot);
    TextRecog reader(table);
    reader.SetSource(kNoWindow, 5);
    const std::string text =
        reader.ReadText(kLine, kInk, kPaper, GlyphDumping::kOff, 25, 1, VerticalTrim::kOn);
    EXPECT_EQ(text, "-12");
    EXPECT_EQ(TextRecog::ToNumber(text), -12);
}

TEST(ToNumber, TakesTheDigitsAndALeadingMinus) {
    struct Row {
        const char* text;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"-12", -12},
        {"1.5", 15},
        {"", 0},
        {".", 0},
        {"12-", 12},
        {"-", 0},
        {"0070", 70},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"4294967296", 0},
        {"4294967297", 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TextRecog::ToNumber(r.text), r.expected) << '"' << r.text << '"';
    }
}

}  // namespace
