#include "tests/engine/TestPictures.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A PixelBuffer stores the bytes blue, green, red: 0x00RRGGBB.
constexpr std::uint32_t Stored(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

void SetPixel(PixelBuffer& picture, int x, int y, std::uint32_t rgb) {
    picture.at(x, y) = Stored(rgb);
}

PixelBuffer FilledPicture(int width, int height, std::uint32_t rgb) {
    PixelBuffer picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixel(picture, x, y, rgb);
        }
    }
    return picture;
}

TemplateLoader PictureBook::Loader() const {
    return PictureLoader([pictures = pictures_](std::uint16_t id) {
        const auto found = pictures.find(id);
        return found == pictures.end() ? PixelBuffer() : found->second;
    });
}

void TestCapture::Paint(Point at, std::uint32_t rgb) {
    ASSERT_TRUE(at.x >= 0 && at.x < picture_.width && at.y >= 0 && at.y < picture_.height)
        << "(" << at.x << "," << at.y << ") is outside the capture";
    const std::uint32_t before = picture_.at(at.x, at.y);
    EXPECT_TRUE(before == Stored(kWhite) || before == Stored(rgb))
        << "two painted pixels meet at (" << at.x << "," << at.y << ")";
    SetPixel(picture_, at.x, at.y, rgb);
}

void TestCapture::Erase(Point at) {
    SetPixel(picture_, at.x, at.y, kWhite);
}

CExtBitmap TestCapture::Bitmap() const {
    CExtBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadPixels(picture_));
    return bitmap;
}
