#include "platform/x11/ImageCopy.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// After GoogleTest, whose names Xlib's macros (None, Bool) would otherwise replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// An image layout a server may hand back. Xvfb here always gives 32-bit pixels in the native
// order, so the other layouts are built by hand; no server is needed.
struct Layout {
    const char* name;
    int depth;
    int bitsPerPixel;
    int byteOrder;
    unsigned long redMask;
    unsigned long greenMask;
    unsigned long blueMask;
    // Whether every 8-bit colour survives the layout; otherwise only full and empty channels.
    bool everyColour;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

constexpr int kNativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
constexpr int kOtherOrder = kNativeOrder == LSBFirst ? MSBFirst : LSBFirst;

constexpr std::uint32_t kExactEverywhere[] = {0x000000, 0xFF0000, 0x00FF00,
                                              0x0000FF, 0xFFFFFF, 0xFFFF00};
constexpr std::uint32_t kEightBitOnly[] = {0x123456, 0xA5C3E7, 0x010203};
constexpr std::uint32_t kUntouched = 0x777777;

// Channel `value` (0-255) placed under `mask`.
unsigned long Encode(std::uint32_t value, unsigned long mask) {
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return (value * maximum / 255) << shift;
}

class ImageCopyTest : public testing::TestWithParam<Layout> {};

TEST_P(ImageCopyTest, EveryLayoutGivesTheColoursAtTheirPlace) {
    const Layout& layout = GetParam();
    std::vector<std::uint32_t> colours(std::begin(kExactEverywhere), std::end(kExactEverywhere));
    if (layout.everyColour) {
        colours.insert(colours.end(), std::begin(kEightBitOnly), std::end(kEightBitOnly));
    }
    // Wide enough for the copy's blocks of eight pixels and a rest.
    const int width = 11;
    const int height = 2;
    // 32-bit pixels carry a fourth byte that means nothing here, or alpha; it must not show.
    const unsigned long unused = layout.bitsPerPixel == 32 ? 0xFF000000UL : 0;

    const int bytesPerLine = (width * layout.bitsPerPixel + 31) / 32 * 4;
    std::vector<char> data(static_cast<std::size_t>(bytesPerLine) * height);
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = data.data();
    image.byte_order = layout.byteOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = MSBFirst;
    image.bitmap_pad = 32;
    image.depth = layout.depth;
    image.bytes_per_line = bytesPerLine;
    image.bits_per_pixel = layout.bitsPerPixel;
    image.red_mask = layout.redMask;
    image.green_mask = layout.greenMask;
    image.blue_mask = layout.blueMask;
    ASSERT_NE(XInitImage(&image), 0);
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t c = colours[static_cast<std::size_t>(i) % colours.size()];
        XPutPixel(&image, i % width, i / width,
                  Encode(c >> 16 & 0xFF, layout.redMask) | Encode(c >> 8 & 0xFF, layout.greenMask) |
                      Encode(c & 0xFF, layout.blueMask) | unused);
    }

    const int left = 2;
    const int top = 1;
    PixelBuffer picture(width + 3, height + 2);
    std::fill(picture.pixels.begin(), picture.pixels.end(), kUntouched);
    CopyImageInto(image, left, top, picture);

    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int ix = x - left;
            const int iy = y - top;
            const std::size_t i = static_cast<std::size_t>(iy * width + ix);
            const bool inside = ix >= 0 && ix < width && iy >= 0 && iy < height;
            const std::uint32_t expected = inside ? colours[i % colours.size()] : kUntouched;
            EXPECT_EQ(picture.at(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ImageCopyTest,
    testing::Values(Layout{"Native32", 24, 32, kNativeOrder, 0xFF0000, 0x00FF00, 0x0000FF, true},
                    Layout{"OtherByteOrder32", 24, 32, kOtherOrder, 0xFF0000, 0x00FF00, 0x0000FF,
                           true},
                    Layout{"BlueHigh32", 24, 32, kNativeOrder, 0x0000FF, 0x00FF00, 0xFF0000, true},
                    Layout{"Packed24", 24, 24, kNativeOrder, 0xFF0000, 0x00FF00, 0x0000FF, true},
                    Layout{"Rgb565", 16, 16, kNativeOrder, 0xF800, 0x07E0, 0x001F, false}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
