#include "platform/AbsoluteCoordinates.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kScreenSizes[] = {2, 3, 640, 1024, 1280, 1920, 2560, 3840, 7680};

// Every pixel of every screen width must come back as itself from the truncated value.
TEST(AbsoluteCoordinatesTest, EveryPixelSurvivesTheTruncatingNormalisation) {
    for (int size : kScreenSizes) {
        for (int pixel = 0; pixel < size; ++pixel) {
            const int normalised = NormalisedFromPixel(pixel, size);
            ASSERT_EQ(PixelFromNormalised(normalised, size), pixel) << "screen size " << size;
        }
    }
}

TEST(AbsoluteCoordinatesTest, TheScreensEdgesAreTheEndsOfTheRange) {
    for (int size : kScreenSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(NormalisedFromPixel(0, size), 0);
        EXPECT_EQ(NormalisedFromPixel(size - 1, size), 65535);
        EXPECT_EQ(PixelFromNormalised(0, size), 0);
        EXPECT_EQ(PixelFromNormalised(65535, size), size - 1);
    }
}

// Pixel to normalised value truncates; the way back rounds to the nearest pixel.
TEST(AbsoluteCoordinatesTest, NormalisingTruncatesAndTheWayBackRounds) {
    struct Case {
        int pixel;
        int size;
        int normalised;
    };
    const Case cases[] = {
        {1, 1280, 51},       // 51.2
        {1, 1024, 64},       // 64.06
        {640, 1281, 32767},  // 32767.5
        {2, 3, 65535},       // exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel << " of " << c.size);
        EXPECT_EQ(NormalisedFromPixel(c.pixel, c.size), c.normalised);
    }
    // 32767 * 1280 / 65535 = 639.99: the nearest pixel, not the one below.
    EXPECT_EQ(PixelFromNormalised(32767, 1281), 640);
    // 25 * 1279 / 65535 = 0.49 and 26 * 1279 / 65535 = 0.51.
    EXPECT_EQ(PixelFromNormalised(25, 1280), 0);
    EXPECT_EQ(PixelFromNormalised(26, 1280), 1);
}

TEST(AbsoluteCoordinatesTest, OutOfRangeValuesStayOnTheScreen) {
    struct Case {
        int normalised;
        int size;
        int pixel;
    };
    const Case cases[] = {
        {-5, 1280, 0}, {70000, 1280, 1279}, {INT_MIN, 1280, 0}, {INT_MAX, 1280, 1279},
        {65535, 1, 0}, {-5, 1, 0},          {70000, 1, 0},      {40000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalised << " on " << c.size);
        EXPECT_EQ(PixelFromNormalised(c.normalised, c.size), c.pixel);
    }
}

// A pixel off the screen gives a value past the range's end, which lands on the screen's edge.
TEST(AbsoluteCoordinatesTest, PixelsOffTheScreenComeBackOnItsEdge) {
    struct Case {
        int pixel;
        int size;
        int back;
    };
    const Case cases[] = {{-1, 1280, 0}, {-300, 1280, 0}, {1280, 1280, 1279}, {5000, 1024, 1023}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel << " of " << c.size);
        EXPECT_EQ(PixelFromNormalised(NormalisedFromPixel(c.pixel, c.size), c.size), c.back);
    }
}

// A screen of one pixel (or none) has no span to divide by; everything is pixel 0.
TEST(AbsoluteCoordinatesTest, AScreenOfOnePixelHasOnlyPixelZero) {
    for (int size : {1, 0}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(NormalisedFromPixel(0, size), 0);
        EXPECT_EQ(NormalisedFromPixel(7, size), 0);
        EXPECT_EQ(PixelFromNormalised(NormalisedFromPixel(0, size), size), 0);
    }
}

}  // namespace
