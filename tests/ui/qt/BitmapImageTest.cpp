#include "ui/qt/BitmapImage.h"

#include <gtest/gtest.h>

#include "imaging/CExtBitmap.h"

namespace {

// Every pixel of the Qt picture equals the one the core layer reads from the same resource.
TEST(BitmapImage, MatchesTheCoreReadingOfEveryResource) {
    for (const int id : {130, 138, 152, 153, 154}) {
        SCOPED_TRACE(id);
        CExtBitmap core;
        ASSERT_TRUE(core.LoadFromResource(static_cast<std::uint16_t>(id)));
        const QImage image = BitmapImage(id);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), core.GetSize().width);
        ASSERT_EQ(image.height(), core.GetSize().height);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb qt = image.pixel(x, y);
                const std::uint32_t rgb = core.PixelAt(x, y);
                ASSERT_EQ(qRed(qt), static_cast<int>(rgb & 0xFF)) << x << "," << y;
                ASSERT_EQ(qGreen(qt), static_cast<int>((rgb >> 8) & 0xFF)) << x << "," << y;
                ASSERT_EQ(qBlue(qt), static_cast<int>((rgb >> 16) & 0xFF)) << x << "," << y;
            }
        }
    }
}

TEST(BitmapImage, MissingIdsGiveANullImage) {
    for (const int id : {0, 577 + 10000, -1, 70000}) {
        EXPECT_TRUE(BitmapImage(id).isNull()) << id;
    }
}

}  // namespace
