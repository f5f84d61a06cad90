#include "platform/x11/AbsoluteCoordinates.h"

#include <gtest/gtest.h>

namespace {

// Callers normalise a pixel by scaling it to 0-65535 and truncating; every pixel of every
// screen width must come back as itself.
TEST(AbsoluteCoordinatesTest, EveryPixelSurvivesTheTruncatingNormalisation) {
    for (int size : {2, 3, 640, 1024, 1280, 1920, 2560, 3840, 7680}) {
        for (int pixel = 0; pixel < size; ++pixel) {
            const int normalised = static_cast<int>(65535.0 / (size - 1) * pixel);
            ASSERT_EQ(PixelFromNormalised(normalised, size), pixel) << "screen size " << size;
        }
    }
}

TEST(AbsoluteCoordinatesTest, OutOfRangeValuesStayOnTheScreen) {
    EXPECT_EQ(PixelFromNormalised(-5, 1280), 0);
    EXPECT_EQ(PixelFromNormalised(70000, 1280), 1279);
    EXPECT_EQ(PixelFromNormalised(65535, 1), 0);
}

}  // namespace
