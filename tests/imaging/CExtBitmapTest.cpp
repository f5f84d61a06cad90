#include "imaging/CExtBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "imaging/Vector3.h"
#include "tests/imaging/BmpFixture.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

CExtBitmap Bitmap(const std::vector<std::vector<std::uint32_t>>& rowsTopFirst) {
    CExtBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadPixels(MakePicture(rowsTopFirst)));
    return bitmap;
}

TEST(ColorDistance, IsEuclideanOverTheChannels) {
    EXPECT_NEAR(ColorDistance(0xFFFFFF, 0xE3E3E3), 48.4974, 1e-4);
    EXPECT_DOUBLE_EQ(ColorDistance(0x000003, 0x000400), 5.0) << "red 3 against green 4";
    EXPECT_DOUBLE_EQ(ColorDistance(0x0A0000, 0x000000), 10.0) << "blue alone";
    EXPECT_DOUBLE_EQ(ColorDistance(0x123456, 0x123456), 0.0);
}

TEST(CExtBitmap, PixelAtChecksOnlyThePositionInTheArray) {
    // 0x11..0x66 are RGB values; the picture is 3 wide and 2 high.
    const CExtBitmap bitmap = Bitmap({{0x11, 0x22, 0x33}, {0x44, 0x55, 0x66}});
    struct Row {
        int x, y;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {0, 0, 0x11},  {2, 0, 0x33}, {0, 1, 0x44},   {2, 1, 0x66},
        {3, 0, 0},      // past the right end of the top line: outside the array
        {3, 1, 0x11},   // past the right end of the bottom line: the top line's first pixel
        {-1, 0, 0x66},  // before the top line's start: the bottom line's last pixel
        {-1, 1, 0},     // before the bottom line's start: outside the array
        {0, -1, 0},    {0, 2, 0},    {1, 100000, 0}, {1, -100000, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(bitmap.PixelAt(r.x, r.y), r.expected) << "(" << r.x << "," << r.y << ")";
    }
    EXPECT_EQ(CExtBitmap().PixelAt(0, 0), 0u) << "no pixels at all";
}

TEST(CExtBitmap, PixelAtGivesRgbValues) {
    PixelBuffer raw(1, 1);
    raw.pixels[0] = 0x00102030;  // bytes blue 0x30, green 0x20, red 0x10
    CExtBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadPixels(raw));
    EXPECT_EQ(bitmap.PixelAt(0, 0), 0x00302010u) << "0x00BBGGRR";
}

TEST(CExtBitmap, MatchAtComparesEveryNonKeyPixelWithinTheTolerance) {
    const CExtBitmap image = Bitmap({
        {0x000000, 0x000000, 0x000000},
        {0x000000, 0xFFFFFF, 0x102030},
        {0x000000, 0x000000, 0x000000},
    });
    struct Row {
        const char* what;
        std::vector<std::vector<std::uint32_t>> templ;
        int x, y;
        double tolerance;
        int expected;
    };
    const Row rows[] = {
        {"light grey against white within 50", {{0xE3E3E3}}, 1, 1, 50, 1},
        {"light grey against white beyond 40", {{0xE3E3E3}}, 1, 1, 40, 0},
        {"a distance equal to the tolerance passes", {{0x102035}}, 2, 1, 5, 1},
        {"just beyond the tolerance fails", {{0x102036}}, 2, 1, 5.99, 0},
        {"key pixels are skipped", {{kWhite, 0x102030}}, 1, 1, 0, 1},
        {"only key pixels never match", {{kWhite, kWhite}}, 1, 1, 1000, 0},
        {"only key pixels never match, even on white", {{kWhite}}, 1, 1, 1000, 0},
        {"every pixel must agree", {{0xFFFFFF - 1, 0x102030}, {0, 0}}, 1, 1, 2, 1},
        {"one pixel off fails", {{0xFFFFFE, 0x102030}, {0, 0x000005}}, 1, 1, 2, 0},
        {"outside the image reads black above", {{0x000000}}, 1, -1, 0, 1},
        {"outside the image, a colour never matches", {{0x102030}}, 1, -1, 10, 0},
    };
    for (const Row& r : rows) {
        const CExtBitmap templ = Bitmap(r.templ);
        EXPECT_EQ(templ.MatchAt(image, r.x, r.y, kWhite, r.tolerance), r.expected) << r.what;
    }
    EXPECT_EQ(CExtBitmap().MatchAt(image, 0, 0, kWhite, 1000), 0) << "empty template";
}

// The pixel-by-pixel definition: PixelAt and ColorDistance at every non-key pixel.
int ReferenceMatch(const CExtBitmap& templ, const CExtBitmap& image, int x, int y,
                   std::uint32_t key, double tolerance) {
    const CExtBitmap::Size size = templ.GetSize();
    bool compared = false;
    for (int r = 0; r < size.height; ++r) {
        for (int c = 0; c < size.width; ++c) {
            const std::uint32_t t = templ.PixelAt(c, r);
            if (t == key) {
                continue;
            }
            if (ColorDistance(image.PixelAt(x + c, y + r), t) > tolerance) {
                return 0;
            }
            compared = true;
        }
    }
    return compared ? 1 : 0;
}

// Random small templates placed on a random image, partly outside it, against tolerances at and
// around the distances that occur (whole, fractional, at a distance's exact root, negative):
// MatchAt agrees with the definition every time.
TEST(CExtBitmap, MatchAtAgreesWithTheDistanceOfEveryPixel) {
    std::mt19937 random(7);
    const auto channel = [&](int around, int spread) {
        return static_cast<std::uint32_t>(std::clamp(
            around + std::uniform_int_distribution<int>(-spread, spread)(random), 0, 255));
    };
    std::vector<std::vector<std::uint32_t>> imageRows(6, std::vector<std::uint32_t>(7));
    for (auto& row : imageRows) {
        for (std::uint32_t& p : row) {
            p = channel(128, 128) << 16 | channel(128, 128) << 8 | channel(128, 128);
        }
    }
    const CExtBitmap image = Bitmap(imageRows);
    // The key as the picture holds it (0xRRGGBB) and as PixelAt gives it (0xBBGGRR).
    constexpr std::uint32_t kKeyInPicture = 0xF0A020;
    constexpr std::uint32_t kKey = 0x20A0F0;
    int matches = 0;
    int misses = 0;
    for (int round = 0; round < 4000; ++round) {
        const int width = std::uniform_int_distribution<int>(1, 3)(random);
        const int height = std::uniform_int_distribution<int>(1, 3)(random);
        const int x = std::uniform_int_distribution<int>(-2, 6)(random);
        const int y = std::uniform_int_distribution<int>(-2, 5)(random);
        std::vector<std::vector<std::uint32_t>> rows(height, std::vector<std::uint32_t>(width));
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                // Near the image's own pixel, so that matches occur; now and then the key.
                const std::uint32_t under = y + r >= 0 && y + r < 6 && x + c >= 0 && x + c < 7
                                                ? imageRows[y + r][x + c]
                                                : 0;
                const int spread = std::uniform_int_distribution<int>(0, 12)(random);
                rows[r][c] = std::uniform_int_distribution<int>(0, 9)(random) == 0
                                 ? kKeyInPicture
                                 : channel(static_cast<int>(under >> 16), spread) << 16 |
                                       channel(static_cast<int>((under >> 8) & 0xFF), spread) << 8 |
                                       channel(static_cast<int>(under & 0xFF), spread);
            }
        }
        const CExtBitmap templ = Bitmap(rows);
        const double tolerances[] = {
            0, 3, 7.5, std::sqrt(50.0), std::sqrt(50.0) - 1e-9, 12, 20.25, 40, -1, 1000};
        for (const double tolerance : tolerances) {
            const int expected = ReferenceMatch(templ, image, x, y, kKey, tolerance);
            ASSERT_EQ(templ.MatchAt(image, x, y, kKey, tolerance), expected)
                << "round " << round << ", tolerance " << tolerance;
            (expected == 1 ? matches : misses) += 1;
        }
    }
    // Both outcomes were put to the test.
    EXPECT_GT(matches, 1000);
    EXPECT_GT(misses, 1000);
}

TEST(CExtBitmap, LoadFromResourceReadsTheEmbeddedBitmap) {
    CExtBitmap pointer;
    ASSERT_TRUE(pointer.LoadFromResource(574));
    EXPECT_EQ(pointer.GetSize().width, 23);
    EXPECT_EQ(pointer.GetSize().height, 23);
    EXPECT_EQ(pointer.PixelAt(0, 0), 0xC0C0C0u) << "grey around the pointer";
    EXPECT_EQ(pointer.PixelAt(11, 10), 0xE84018u) << "blue (24, 64, 232) inside it";
}

TEST(CExtBitmap, LoadFromResourceOfAMissingIdLeavesItEmpty) {
    CExtBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadFromResource(3003));
    EXPECT_EQ(bitmap.GetSize().width, 0);
    EXPECT_EQ(bitmap.GetSize().height, 0);
    const CExtBitmap image = Bitmap({{0}});
    EXPECT_EQ(bitmap.MatchAt(image, 0, 0, kWhite, 1000), 0);
}

TEST(CExtBitmap, PixelsCanBeLentAndTakenBack) {
    const PixelBuffer picture = MakePicture({{0x11, 0x22}, {0x33, 0x44}});
    CExtBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadPixels(PixelBuffer(picture)));
    EXPECT_EQ(bitmap.PixelAt(1, 1), 0x44u);
    const PixelBuffer back = bitmap.TakePixels();
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, picture.pixels);
    EXPECT_EQ(bitmap.GetSize().width, 0);
    EXPECT_EQ(bitmap.PixelAt(0, 0), 0u) << "nothing is left behind";
}

TEST(CExtBitmap, LoadPixelsRefusesAnEmptyOrBrokenBitmap) {
    CExtBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadPixels(PixelBuffer{}));
    PixelBuffer broken(4, 4);
    broken.pixels.resize(3);
    EXPECT_FALSE(bitmap.LoadPixels(broken));
}

TEST(CExtBitmap, DrawTransparentLeavesTheKeyColourOut) {
    const std::uint32_t red = 0x0000FF;
    const std::uint32_t blue = 0xFF0000;
    const CExtBitmap picture = Bitmap({{kWhite, red}, {blue, kWhite}});
    const std::uint32_t grey = 0x808080;
    struct Row {
        const char* what;
        int x, y;
        KeyColour keyColour;
        std::uint32_t key;
        std::vector<std::vector<std::uint32_t>> expected;
    };
    const Row rows[] = {
        {"the given key",
         1,
         0,
         KeyColour::Given,
         kWhite,
         {{grey, grey, red}, {grey, blue, grey}, {grey, grey, grey}}},
        {"the top-left pixel's colour, whatever key is given",
         0,
         1,
         KeyColour::TopLeft,
         red,
         {{grey, grey, grey}, {grey, red, grey}, {blue, grey, grey}}},
        {"a key that is not in the picture draws everything",
         0,
         0,
         KeyColour::Given,
         0x010101,
         {{kWhite, red, grey}, {blue, kWhite, grey}, {grey, grey, grey}}},
        {"clipped at the target's edges",
         2,
         -1,
         KeyColour::Given,
         kWhite,
         {{grey, grey, blue}, {grey, grey, grey}, {grey, grey, grey}}},
    };
    for (const Row& r : rows) {
        PixelBuffer target =
            MakePicture({{grey, grey, grey}, {grey, grey, grey}, {grey, grey, grey}});
        picture.DrawTransparent(target, r.x, r.y, r.key, r.keyColour);
        EXPECT_EQ(target.pixels, MakePicture(r.expected).pixels) << r.what;
    }
}

TEST(CExtBitmap, CreateMaskMarksTheKeyColour) {
    const CExtBitmap picture = Bitmap({{kWhite, 0x1}, {0x2, kWhite}});
    const TransparencyMask mask = picture.CreateMask(kWhite, KeyColour::Given);
    ASSERT_EQ(mask.width, 2);
    ASSERT_EQ(mask.height, 2);
    EXPECT_TRUE(mask.at(0, 0));
    EXPECT_FALSE(mask.at(1, 0));
    EXPECT_FALSE(mask.at(0, 1));
    EXPECT_TRUE(mask.at(1, 1));
}

}  // namespace
