#include "vision/ImageAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

#include "tests/vision/GlyphPictures.h"
#include "vision/Snapshot.h"
#include "vision/TemplateSearch.h"
#include "vision/TextRecog.h"

namespace {

// A 23 x 23 picture of the program's bitmaps, used as the template searched for.
constexpr std::uint16_t kTemplateId = 574;
// No bitmap has this id.
constexpr std::uint16_t kMissingId = 1;
constexpr Point kUntouched{-7, -7};

// Moves one channel (0 blue, 1 green, 2 red) of a 0x00RRGGBB pixel by `delta`, downwards when
// upwards would leave the byte.
std::uint32_t Nudged(std::uint32_t pixel, int channel, int delta) {
    const int shift = 8 * channel;
    const int value = static_cast<int>((pixel >> shift) & 0xFF);
    const int moved = value + delta <= 255 ? value + delta : value - delta;
    return (pixel & ~(0xFFU << shift)) | static_cast<std::uint32_t>(moved) << shift;
}

class ImageAnalysisTest : public testing::Test {
  protected:
    void SetUp() override {
        templ_ = LoadBitmapResource(kTemplateId);
        ASSERT_EQ(templ_.width, 23);
        ASSERT_EQ(templ_.height, 23);
        snapshot_ = Filled(80, 60, kPaper);
        SetMatchTolerance(0);
    }
    void TearDown() override {
        SetSnapshot({});
        SetMatchTolerance(0);
    }

    // Copies the template into the picture being built with its top-left pixel at (x, y).
    void PutTemplate(int x, int y) {
        for (int row = 0; row < templ_.height; ++row) {
            for (int column = 0; column < templ_.width; ++column) {
                snapshot_.at(x + column, y + row) = templ_.at(column, row);
            }
        }
    }
    // The area the template occupies when its top-left pixel is at (x, y).
    static InclusiveRect TemplateArea(int x, int y) { return {x, y, x + 22, y + 22}; }

    PixelBuffer templ_;
    PixelBuffer snapshot_;
};

TEST_F(ImageAnalysisTest, CropRegionIncludesBothCornersAndReadsBlackOutside) {
    for (int y = 0; y < snapshot_.height; ++y) {
        for (int x = 0; x < snapshot_.width; ++x) {
            snapshot_.at(x, y) = static_cast<std::uint32_t>(1000 * y + x + 1);
        }
    }
    SetSnapshot(snapshot_);
    const PixelBuffer inside = CropRegion(kNoWindow, {3, 4, 5, 6});
    ASSERT_EQ(inside.width, 3);
    ASSERT_EQ(inside.height, 3);
    EXPECT_EQ(inside.at(0, 0), 4004u);
    EXPECT_EQ(inside.at(2, 2), 6006u);

    // The corner (-1, -1) lies outside, (0, 0) and (1, 1) inside; the last column and row too.
    const PixelBuffer corner = CropRegion(kNoWindow, {-1, -1, 1, 1});
    ASSERT_EQ(corner.width, 3);
    EXPECT_EQ(corner.at(0, 0), 0u);
    EXPECT_EQ(corner.at(2, 0), 0u);
    EXPECT_EQ(corner.at(0, 2), 0u);
    EXPECT_EQ(corner.at(1, 1), 1u);
    EXPECT_EQ(corner.at(2, 2), 1002u);
    const PixelBuffer edge = CropRegion(kNoWindow, {79, 59, 80, 60});
    EXPECT_EQ(edge.at(0, 0), 59080u);
    EXPECT_EQ(edge.at(1, 0), 0u);
    EXPECT_EQ(edge.at(0, 1), 0u);

    EXPECT_TRUE(CropRegion(kNoWindow, {5, 5, 4, 9}).empty()) << "right before left";
    EXPECT_TRUE(CropRegion(kNoWindow, {0, 0, 1 << 30, 3}).empty()) << "absurdly wide";
}

// A picture whose declared size does not match its pixels never becomes the snapshot, so the
// crop, the template search and the text reader behind it read nothing.
TEST_F(ImageAnalysisTest, SnapshotWhoseSizeDoesNotMatchItsPixelsIsRefused) {
    const auto declared = [](int width, int height, std::size_t pixels) {
        PixelBuffer picture;
        picture.width = width;
        picture.height = height;
        picture.pixels.assign(pixels, 0x123456);
        return picture;
    };
    PutTemplate(30, 20);
    const struct {
        const char* what;
        PixelBuffer picture;
    } cases[] = {
        {"one pixel short", declared(80, 60, 80 * 60 - 1)},
        {"one pixel over", declared(80, 60, 80 * 60 + 1)},
        {"20000 x 20000 with one pixel", declared(20000, 20000, 1)},
        {"negative width", declared(-80, 60, 80 * 60)},
        {"the template's pixels under a larger size",
         [&] {
             PixelBuffer picture = snapshot_;
             picture.width = 200;
             return picture;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetSnapshot(snapshot_);
        SetSnapshot(c.picture);
        EXPECT_TRUE(Snapshot().pixels.empty());
        EXPECT_TRUE(Snapshot().consistent());

        const PixelBuffer cropped = CropRegion(kNoWindow, {0, 0, 199, 59});
        ASSERT_TRUE(cropped.consistent());
        EXPECT_EQ(std::count(cropped.pixels.begin(), cropped.pixels.end(), 0u),
                  static_cast<std::ptrdiff_t>(cropped.pixels.size()));
        Point found = kUntouched;
        EXPECT_FALSE(FindTemplate(kNoWindow, kTemplateId, found, {0, 0, 199, 59}));
        EXPECT_EQ(TextRecog().ReadText({0, 0, 199, 59}, kInk, kPaper, GlyphDumping::kOff, 25, 1,
                                       VerticalTrim::kOn),
                  "");
    }
}

TEST_F(ImageAnalysisTest, FindTemplateGivesTheCentreOfTheMatchInWindowCoordinates) {
    PutTemplate(30, 20);
    SetSnapshot(snapshot_);
    for (const InclusiveRect area : {TemplateArea(30, 20), InclusiveRect{0, 0, 79, 59}}) {
        Point found = kUntouched;
        EXPECT_TRUE(FindTemplate(kNoWindow, kTemplateId, found, area));
        EXPECT_EQ(found, (Point{41, 31}));
    }
    Point found = kUntouched;
    EXPECT_FALSE(FindTemplate(kNoWindow, kTemplateId, found, {31, 20, 79, 59}))
        << "the area starts one column into the template";
    EXPECT_FALSE(FindTemplate(kNoWindow, kMissingId, found, {0, 0, 79, 59}));
    EXPECT_EQ(found, kUntouched);
}

TEST_F(ImageAnalysisTest, FindTemplateAllowsTheMatchToleranceInEachChannel) {
    struct Row {
        int channel;
        int delta;
        bool found;
    };
    const Row rows[] = {{0, 25, true},  {0, 26, false}, {1, 25, true},
                        {1, 26, false}, {2, 25, true},  {2, 26, false}};
    for (const Row& r : rows) {
        PutTemplate(10, 10);
        snapshot_.at(10 + 11, 10 + 5) = Nudged(templ_.at(11, 5), r.channel, r.delta);
        SetSnapshot(snapshot_);
        SetMatchTolerance(25);
        Point found = kUntouched;
        EXPECT_EQ(FindTemplate(kNoWindow, kTemplateId, found, TemplateArea(10, 10)), r.found)
            << "channel " << r.channel << " off by " << r.delta;
    }
}

TEST_F(ImageAnalysisTest, FindTemplatePrefersTheUpperMatchThenTheLeftOne) {
    PutTemplate(5, 30);
    PutTemplate(40, 30);
    PutTemplate(50, 4);
    SetSnapshot(snapshot_);
    Point found = kUntouched;
    ASSERT_TRUE(FindTemplate(kNoWindow, kTemplateId, found, {0, 0, 79, 59}));
    EXPECT_EQ(found, (Point{61, 15})) << "the upper one, though further right";
    ASSERT_TRUE(FindTemplate(kNoWindow, kTemplateId, found, {0, 10, 79, 59}));
    EXPECT_EQ(found, (Point{16, 41})) << "on the same row, the left one";
}

TEST_F(ImageAnalysisTest, FindTemplateLooseAllowsFifteenPercentOfTheTemplateWrong) {
    // 15 % of 23 x 23 pixels is 79.35 in single precision, so 79 wrong pixels pass.
    for (const int wrong : {0, 1, 79, 80, 200}) {
        PutTemplate(10, 10);
        for (int i = 0; i < wrong; ++i) {
            std::uint32_t& pixel = snapshot_.at(10 + i % 23, 10 + i / 23);
            pixel ^= 0x808080;
        }
        SetSnapshot(snapshot_);
        Point found = kUntouched;
        EXPECT_EQ(FindTemplateLoose(kNoWindow, kTemplateId, found, TemplateArea(10, 10), 15.0f),
                  wrong <= 79)
            << wrong << " wrong pixels";
        EXPECT_EQ(FindTemplate(kNoWindow, kTemplateId, found, TemplateArea(10, 10)), wrong == 0)
            << wrong << " wrong pixels, strict";
    }
    Point found = kUntouched;
    EXPECT_FALSE(FindTemplateLoose(kNoWindow, kMissingId, found, {0, 0, 79, 59}, 100.0f));
}

TEST_F(ImageAnalysisTest, CountColourComparesEachChannelWithTheTolerance) {
    struct Row {
        const char* what;
        std::uint32_t pixel;   // 0x00RRGGBB
        std::uint32_t colour;  // 0x00BBGGRR
        int tolerance;
        int counted;
    };
    const Row rows[] = {
        {"red 0x26 against 0x212121", 0x262121, 0x212121, 5, 1},
        {"red 0x27 against 0x212121", 0x272121, 0x212121, 5, 0},
        {"blue 0x27 against 0x212121", 0x212127, 0x212121, 5, 0},
        {"green 0x1C against 0x212121", 0x211C21, 0x212121, 5, 1},
        {"green 0x1B against 0x212121", 0x211B21, 0x212121, 5, 0},
        {"orange written as colour 0x0096FF", 0xFF9600, 0x0096FF, 0, 1},
        {"blue-green is not that orange", 0x0096FF, 0x0096FF, 0, 0},
    };
    for (const Row& r : rows) {
        PixelBuffer picture = Filled(80, 60, 0x808080);
        picture.at(7, 8) = r.pixel;
        picture.at(9, 9) = r.pixel;
        picture.at(10, 9) = r.pixel;  // just outside the area
        SetSnapshot(picture);
        EXPECT_EQ(CountColour(kNoWindow, r.colour, {7, 8, 9, 9}, r.tolerance), 2 * r.counted)
            << r.what;
    }
}

// The search as the header describes it, one position after the other over the area with
// black outside the snapshot: the first position with at most `allowance` unequal pixels.
std::optional<Point> SearchedOneByOne(const PixelBuffer& picture, const PixelBuffer& templ,
                                      const InclusiveRect& area, int tolerance, int allowance) {
    const auto pixel = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
        return inside ? picture.at(x, y) : 0u;
    };
    const auto near = [&](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16}) {
            const int d =
                static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (d > tolerance || -d > tolerance) {
                return false;
            }
        }
        return true;
    };
    for (int y = area.top; y + templ.height - 1 <= area.bottom; ++y) {
        for (int x = area.left; x + templ.width - 1 <= area.right; ++x) {
            int unequal = 0;
            for (int row = 0; row < templ.height; ++row) {
                for (int column = 0; column < templ.width; ++column) {
                    unequal += near(pixel(x + column, y + row), templ.at(column, row)) ? 0 : 1;
                }
            }
            if (unequal <= allowance) {
                return Point{x + templ.width / 2, y + templ.height / 2};
            }
        }
    }
    return std::nullopt;
}

// The searches skip over runs of positions whose first pixel cannot match, read the snapshot in
// place when the area lies inside it, and copy it with black around otherwise; none of that may
// change which position is found. Pictures full of near misses (the template's own pixels,
// nudged within and beyond the tolerance, and copies of it with a pixel or two wrong) are
// searched in areas inside, across and beyond the snapshot's edges.
TEST_F(ImageAnalysisTest, SearchesFindWhatTryingEveryPositionFinds) {
    constexpr std::uint16_t kReferenceMark = 152;
    const PixelBuffer mark = LoadBitmapResource(kReferenceMark);
    ASSERT_FALSE(mark.empty());
    std::mt19937 random(11);
    const auto pick = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto nudged = [&](std::uint32_t p) {
        return Nudged(p, pick(3), 20 + pick(12));  // around the tolerances 25 and 35
    };
    const InclusiveRect areas[] = {
        {0, 0, 299, 139},  {5, 3, 140, 77},   {63, 0, 200, 40}, {250, 100, 330, 170},
        {200, 0, 300, 90}, {0, 60, 120, 140}, {-9, -4, 60, 50}, {-50, -50, -1, -1},
        {0, 0, 10, 10},    {10, 10, 20, 20},
    };
    constexpr int kPictures = 12;
    int found = 0;
    for (int picture = 0; picture < kPictures; ++picture) {
        // From pictures made of the template's pixels to plain ones with the copies alone.
        const int ownPixelsIn = 1 + picture * picture * 20;
        PixelBuffer snapshot(300, 140);
        for (std::uint32_t& p : snapshot.pixels) {
            const std::uint32_t own = mark.pixels[pick(static_cast<int>(mark.pixels.size()))];
            p = pick(ownPixelsIn) == 0 ? own : 0x3060A0;
            p = pick(2) == 0 ? nudged(p) : p;
        }
        for (int copy = 0; copy < 4; ++copy) {
            // Some on the edges of the 64-position runs, some anywhere.
            const int x = copy < 2 ? 64 * pick(4) - pick(2) + 1 : pick(300 - mark.width);
            const int y = pick(140 - mark.height);
            for (int row = 0; row < mark.height; ++row) {
                for (int column = 0; column < mark.width; ++column) {
                    if (x + column >= 0 && x + column < 300) {
                        snapshot.at(x + column, y + row) = mark.at(column, row);
                    }
                }
            }
            if (pick(2) == 0) {
                std::uint32_t& wrong =
                    snapshot.at(std::clamp(x + pick(mark.width), 0, 299), y + pick(mark.height));
                wrong = nudged(wrong);
            }
        }
        SetSnapshot(snapshot);
        for (const InclusiveRect& area : areas) {
            for (int tolerance : {0, 25, 35}) {
                SCOPED_TRACE(testing::Message() << "picture " << picture << ", area " << area.left
                                                << ", " << area.top << ", tolerance " << tolerance);
                SetMatchTolerance(tolerance);
                const std::optional<Point> expected =
                    SearchedOneByOne(snapshot, mark, area, tolerance, 0);
                Point at = kUntouched;
                ASSERT_EQ(FindTemplate(kNoWindow, kReferenceMark, at, area), expected.has_value());
                EXPECT_EQ(at, expected.value_or(kUntouched));
                found += expected ? 1 : 0;

                // 15 % of 11 x 11 pixels allows 18 unequal ones.
                const std::optional<Point> loose =
                    SearchedOneByOne(snapshot, mark, area, tolerance, 18);
                at = kUntouched;
                ASSERT_EQ(FindTemplateLoose(kNoWindow, kReferenceMark, at, area, 15.0f),
                          loose.has_value());
                EXPECT_EQ(at, loose.value_or(kUntouched));
            }
        }
    }
    // The pictures must give both outcomes for the comparison to mean something.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, kPictures * static_cast<int>(std::size(areas)) * 3);
}

}  // namespace

// A snapshot that holds only part of the window reads that part as the whole capture would,
// and has the whole window captured first when a read needs more of it.
TEST_F(ImageAnalysisTest, PartialSnapshotReadsAsTheWholeCaptureWould) {
    for (int y = 0; y < snapshot_.height; ++y) {
        for (int x = 0; x < snapshot_.width; ++x) {
            snapshot_.at(x, y) = static_cast<std::uint32_t>(1000 * y + x + 1);
        }
    }
    const ScreenRect whole{0, 0, snapshot_.width, snapshot_.height};
    const ScreenRect part{20, 10, 50, 40};
    struct Case {
        const char* name;
        InclusiveRect area;
        bool wholeCaptured;
    };
    const Case cases[] = {
        {"inside the part", {25, 15, 30, 20}, false},
        {"the part's corners", {20, 10, 49, 39}, false},
        {"one column left of the part", {19, 15, 25, 20}, true},
        {"one row below the part", {25, 35, 30, 40}, true},
        {"outside the window", {-9, -9, -1, -1}, false},
        {"across the window's corner", {75, 55, 85, 65}, true},
    };
    for (const Case& c : cases) {
        int captures = 0;
        SetPartialSnapshot(Crop(snapshot_, part.left, part.top, part.width(), part.height()), part,
                           whole, [&] {
                               ++captures;
                               SetSnapshot(snapshot_);
                               return true;
                           });
        const PixelBuffer read = CropRegion(kNoWindow, c.area);
        const PixelBuffer expected =
            Crop(snapshot_, c.area.left, c.area.top, c.area.right - c.area.left + 1,
                 c.area.bottom - c.area.top + 1);
        EXPECT_EQ(read.pixels, expected.pixels) << c.name;
        EXPECT_EQ(captures, c.wholeCaptured ? 1 : 0) << c.name;
    }
}
