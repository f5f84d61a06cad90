#include "imaging/PixelBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

class PixelBufferTest : public testing::Test {
  protected:
    // A picture whose pixels all differ and none is black: 0x00YYXX with x and y counted from 1.
    static PixelBuffer Numbered(int width, int height) {
        PixelBuffer picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.at(x, y) = static_cast<std::uint32_t>((y + 1) << 8 | (x + 1));
            }
        }
        return picture;
    }

    // Pixel (x, y) of `picture`, or `outside` when (x, y) lies off it.
    static std::uint32_t PixelOr(const PixelBuffer& picture, std::int64_t x, std::int64_t y,
                                 std::uint32_t outside) {
        const bool on = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
        return on ? picture.at(static_cast<int>(x), static_cast<int>(y)) : outside;
    }

    struct Placement {
        const char* what;
        int left;
        int top;
    };
};

TEST_F(PixelBufferTest, CropCopiesTheAreaAndReadsBlackOutsideTheSource) {
    const PixelBuffer source = Numbered(5, 3);
    constexpr int kWidth = 3;
    constexpr int kHeight = 2;
    const Placement cases[] = {
        {"inside", 1, 1},
        {"at the origin", 0, 0},
        {"over the left edge", -2, 0},
        {"over the top edge", 1, -1},
        {"over the right edge", 4, 1},
        {"over the bottom edge", 2, 2},
        {"over a corner", -1, 2},
        {"wholly left", -3, 0},
        {"wholly below", 0, 3},
        {"far away", INT_MIN, INT_MAX},
    };
    for (const Placement& c : cases) {
        const PixelBuffer cropped = Crop(source, c.left, c.top, kWidth, kHeight);
        // The reused region starts out full of a colour that must not survive.
        PixelBuffer region(kWidth, kHeight);
        region.pixels.assign(region.pixels.size(), 0xABCDEF);
        const std::uint32_t* memory = region.pixels.data();
        CropInto(source, c.left, c.top, region);
        EXPECT_EQ(region.pixels.data(), memory) << c.what;
        ASSERT_EQ(region.width, kWidth) << c.what;
        ASSERT_EQ(region.height, kHeight) << c.what;
        ASSERT_EQ(cropped.width, kWidth) << c.what;
        ASSERT_EQ(cropped.height, kHeight) << c.what;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t wanted =
                    PixelOr(source, std::int64_t{c.left} + x, std::int64_t{c.top} + y, 0);
                EXPECT_EQ(cropped.at(x, y), wanted) << c.what << " at " << x << ", " << y;
                EXPECT_EQ(region.at(x, y), wanted) << c.what << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PixelBufferTest, CropLargerThanTheSourceSurroundsItWithBlack) {
    const PixelBuffer source = Numbered(2, 2);
    const PixelBuffer cropped = Crop(source, -1, -1, 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(cropped.at(x, y), PixelOr(source, x - 1, y - 1, 0)) << x << ", " << y;
        }
    }
}

TEST_F(PixelBufferTest, PasteCoversOnlyTheTargetPixelsUnderThePicture) {
    const PixelBuffer picture = Numbered(3, 2);
    constexpr std::uint32_t kBackground = 0x777777;
    const Placement cases[] = {
        {"inside", 1, 1},
        {"at the origin", 0, 0},
        {"clipped left", -2, 1},
        {"clipped top", 2, -1},
        {"clipped right", 3, 0},
        {"clipped bottom", 0, 3},
        {"clipped at a corner", 4, -1},
        {"wholly right", 5, 0},
        {"wholly above", 0, -2},
        {"far away", INT_MAX, INT_MIN},
    };
    for (const Placement& c : cases) {
        PixelBuffer target(5, 4);
        target.pixels.assign(target.pixels.size(), kBackground);
        Paste(target, picture, c.left, c.top);
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                const std::uint32_t wanted = PixelOr(picture, x - std::int64_t{c.left},
                                                     y - std::int64_t{c.top}, kBackground);
                EXPECT_EQ(target.at(x, y), wanted) << c.what << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PixelBufferTest, PasteOfAPictureLargerThanTheTargetFillsIt) {
    const PixelBuffer picture = Numbered(6, 5);
    PixelBuffer target(3, 2);
    Paste(target, picture, -2, -1);
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            EXPECT_EQ(target.at(x, y), picture.at(x + 2, y + 1)) << x << ", " << y;
        }
    }
}

// Pictures whose pixels do not add up to their size are read as black and never written.
TEST_F(PixelBufferTest, PicturesWhoseSizeDoesNotMatchTheirPixelsAreNeitherReadNorWritten) {
    const auto mismatched = [](int width, int height, std::size_t pixels) {
        PixelBuffer picture = Numbered(2, 2);
        picture.width = width;
        picture.height = height;
        picture.pixels.resize(pixels, 0x777777);
        return picture;
    };
    const struct {
        const char* what;
        PixelBuffer picture;
    } cases[] = {
        {"one pixel short", mismatched(3, 2, 5)},
        {"one pixel over", mismatched(2, 2, 5)},
        {"20000 x 20000 with four pixels", mismatched(20000, 20000, 4)},
        {"negative height", mismatched(2, -2, 4)},
    };
    const PixelBuffer good = Numbered(4, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelBuffer cropped = Crop(c.picture, 0, 0, 3, 2);
        EXPECT_EQ(cropped.pixels, std::vector<std::uint32_t>(6, 0));

        PixelBuffer region = c.picture;
        CropInto(good, 1, 1, region);
        EXPECT_EQ(region.pixels, std::vector<std::uint32_t>(c.picture.pixels.size(), 0));

        PixelBuffer target = good;
        Paste(target, c.picture, 0, 0);
        EXPECT_EQ(target.pixels, good.pixels);
        PixelBuffer badTarget = c.picture;
        Paste(badTarget, good, 0, 0);
        EXPECT_EQ(badTarget.pixels, c.picture.pixels);
    }
}

}  // namespace
