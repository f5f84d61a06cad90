#include "imaging/CExtBitmap.h"

#include <gtest/gtest.h>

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
