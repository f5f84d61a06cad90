#include "imaging/CxImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/imaging/CxImageFixture.h"

namespace {

using Quad = CxImage::RgbQuad;

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

}  // namespace

TEST(CxImageCreate, RefusesAZeroWidthOrHeightAndDropsTheOldBlock) {
    const struct { std::uint32_t width, height; } cases[] = {{0, 10}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        CxImage image;
        ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
        EXPECT_EQ(image.Create(c.width, c.height, 24, 0), nullptr);
        EXPECT_EQ(image.LastError(),
                  "CxImage::Create : width and height must be greater than zero");
        EXPECT_EQ(image.GetRow(0), nullptr);
    }
}

TEST(CxImageCreate, RefusesSizesThatDoNotFitTheHeaderOrTheMemoryLimit) {
    // Each of these fails before anything is allocated.
    const struct {
        const char* why;
        std::uint32_t width, height, bitsPerPixel;
    } cases[] = {
        {"over the memory limit", 100000, 100000, 24},
        {"image size over 32 bits", 65536, 65536, 8},
        {"palette takes the block over 32 bits", 4, 1073741823, 8},
        {"header takes the block over 32 bits", 4, 357913941, 24},
        {"file header takes the file size over 32 bits", 1, 1073741813, 24},
        {"width over the header's signed field", 0x80000000U, 1, 1},
        {"largest arguments", 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CxImage image;
        EXPECT_EQ(image.Create(c.width, c.height, c.bitsPerPixel, 0), nullptr);
        EXPECT_EQ(image.LastError(), "CXIMAGE_MAX_MEMORY exceeded");
        EXPECT_EQ(image.GetRow(0), nullptr);
    }
}

TEST(CxImageCreate, ClearsTheRowsOfAReusedImage) {
    CxImage image;
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    FillRows(image, 0x5A);
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    EXPECT_EQ(RowBytes(image), std::vector<std::uint8_t>(3 * image.GetStride(), 0));
}

TEST(CxImageCreate, RoundsTheDepthAndLaysOutHeaderPaletteAndRows) {
    const struct {
        std::uint32_t width, height, requestedBits;
        std::uint16_t bits;
        std::uint32_t stride, colours;
    } cases[] = {
        {10, 2, 0, 1, 4, 2},    {10, 2, 1, 1, 4, 2},    {10, 2, 2, 4, 8, 16},
        {10, 2, 3, 4, 8, 16},   {10, 2, 4, 4, 8, 16},   {10, 2, 5, 8, 12, 256},
        {10, 2, 7, 8, 12, 256}, {10, 2, 8, 8, 12, 256}, {10, 2, 9, 24, 32, 0},
        {10, 2, 16, 24, 32, 0}, {10, 2, 24, 24, 32, 0}, {3, 2, 32, 24, 12, 0},
        {1, 1, 24, 24, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.requestedBits) + " bits");
        CxImage image;
        const std::uint8_t* block = image.Create(c.width, c.height, c.requestedBits, 0);
        ASSERT_NE(block, nullptr);
        const std::uint32_t imageSize = c.stride * c.height;
        EXPECT_EQ(LoadLe32(block), 40U);
        EXPECT_EQ(LoadLe32(block + 4), c.width);
        EXPECT_EQ(LoadLe32(block + 8), c.height);
        EXPECT_EQ(LoadLe16(block + 12), 1);
        EXPECT_EQ(LoadLe16(block + 14), c.bits);
        EXPECT_EQ(LoadLe32(block + 16), 0U);
        EXPECT_EQ(LoadLe32(block + 20), imageSize);
        EXPECT_EQ(LoadLe32(block + 24), 3780U);
        EXPECT_EQ(LoadLe32(block + 28), 3780U);
        EXPECT_EQ(LoadLe32(block + 32), c.colours);
        EXPECT_EQ(LoadLe32(block + 36), 0U);
        EXPECT_EQ(std::vector<std::uint8_t>(block + 40, block + 40 + 4 * c.colours),
                  std::vector<std::uint8_t>(4 * c.colours, 0));

        EXPECT_EQ(image.GetWidth(), static_cast<std::int32_t>(c.width));
        EXPECT_EQ(image.GetHeight(), static_cast<std::int32_t>(c.height));
        EXPECT_EQ(image.GetStride(), c.stride);
        EXPECT_EQ(image.HasPalette(), c.colours != 0);
        EXPECT_EQ(image.DibSize(), 40 + 4 * c.colours + imageSize);
        EXPECT_EQ(image.GetRow(0), block + 40 + 4 * c.colours);
        EXPECT_EQ(image.GetRow(c.height - 1), image.GetRow(0) + (c.height - 1) * c.stride);
        EXPECT_EQ(image.GetRow(c.height), nullptr);
    }
}

TEST(CxImagePixels, AnEmptyImageReadsAsNothing) {
    CxImage image;
    EXPECT_EQ(image.GetRow(0), nullptr);
    EXPECT_EQ(image.ColorAt(0, 0, true), Quad{});
    EXPECT_EQ(image.IndexAt(0, 0), 0);
    EXPECT_EQ(image.NearestPaletteIndex({1, 2, 3, 0}), 0);
    EXPECT_TRUE(image.ToBitmap().empty());
    EXPECT_TRUE(image.Free());
    EXPECT_EQ(image.LastError(), "");
}

TEST(CxImagePixels, SetColorAtStoresBlueGreenRed) {
    const struct {
        std::uint32_t rgb;
        Quad stored;
    } cases[] = {
        {0x0000FF, {0x00, 0x00, 0xFF, 0}},
        {0x123456, {0x12, 0x34, 0x56, 0}},
        {0xFF000000, {0x00, 0x00, 0x00, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb);
        CxImage image;
        ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
        FillRows(image, 1);
        std::vector<std::uint8_t> expected = RowBytes(image);
        image.SetColorAt(1, 1, c.rgb);
        // Pixel (1, 1) is bytes 3 to 5 of the second stored row.
        const std::size_t at = image.GetStride() + 3;
        expected[at] = c.stored.blue;
        expected[at + 1] = c.stored.green;
        expected[at + 2] = c.stored.red;
        EXPECT_EQ(RowBytes(image), expected);
        EXPECT_EQ(image.ColorAt(1, 1, true), c.stored);
    }
}

TEST(CxImagePixels, ReadsOutsideTheImageGiveTheBottomLeftPixel) {
    CxImage image;
    ASSERT_NE(image.Create(3, 2, 24, 0), nullptr);
    FillRows(image, 50);
    const std::uint8_t* origin = image.GetRow(0);
    const Quad expected{origin[0], origin[1], origin[2], 0};
    ASSERT_NE(image.ColorAt(2, 1, true), expected);

    const struct {
        std::int32_t x, y;
    } points[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {kMinInt, kMaxInt}, {kMaxInt, kMinInt}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(image.ColorAt(p.x, p.y, true), expected);
        EXPECT_EQ(image.ColorAt(p.x, p.y, false), expected);
    }
}

TEST(CxImagePixels, WritesOutsideTheImageOrWithoutAPaletteAreIgnored) {
    const struct {
        std::uint32_t bits;
        std::int32_t x, y;
    } cases[] = {
        {24, -1, 0}, {24, 3, 0}, {24, 0, -1}, {24, 0, 2}, {24, kMinInt, kMaxInt},
        {4, -1, 0},  {4, 3, 0},  {4, 0, -1},  {4, 0, 2},  {1, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits at " + std::to_string(c.x) + ", " +
                     std::to_string(c.y));
        CxImage image;
        ASSERT_NE(image.Create(3, 2, c.bits, 0), nullptr);
        FillRows(image, 9);
        const std::vector<std::uint8_t> before = RowBytes(image);
        image.SetColorAt(c.x, c.y, 0xFFFFFF);
        image.SetColorAt(c.x, c.y, Quad{1, 2, 3, 4}, true);
        image.SetIndexAt(c.x, c.y, 0xFF);
        EXPECT_EQ(RowBytes(image), before);
    }

    CxImage trueColour;
    ASSERT_NE(trueColour.Create(3, 2, 24, 0), nullptr);
    FillRows(trueColour, 9);
    const std::vector<std::uint8_t> before = RowBytes(trueColour);
    trueColour.SetIndexAt(0, 0, 0xFF);
    EXPECT_EQ(RowBytes(trueColour), before);
    EXPECT_EQ(trueColour.IndexAt(0, 0), 0);
}

TEST(CxImagePixels, IndicesArePackedAsBytesNibblesAndBits) {
    const struct {
        std::uint32_t bits;
        std::int32_t x;
        std::uint8_t index, fill;
        std::size_t byte;
        std::uint8_t stored, readBack;
    } cases[] = {
        {8, 5, 0xC3, 0x00, 5, 0xC3, 0xC3}, {4, 0, 0x0A, 0x00, 0, 0xA0, 0x0A},
        {4, 1, 0x0A, 0x00, 0, 0x0A, 0x0A}, {4, 3, 0x1F, 0x00, 1, 0x0F, 0x0F},
        {4, 2, 0x00, 0xFF, 1, 0x0F, 0x00}, {1, 0, 0x01, 0x00, 0, 0x80, 0x01},
        {1, 7, 0x01, 0x00, 0, 0x01, 0x01}, {1, 9, 0x03, 0x00, 1, 0x40, 0x01},
        {1, 8, 0x02, 0xFF, 1, 0x7F, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits, x " + std::to_string(c.x));
        CxImage image;
        ASSERT_NE(image.Create(10, 2, c.bits, 0), nullptr);
        for (std::uint32_t y = 0; y < 2; ++y) {
            std::fill_n(image.GetRow(y), image.GetStride(), c.fill);
        }
        image.SetIndexAt(c.x, 1, c.index);
        std::vector<std::uint8_t> expected(2 * image.GetStride(), c.fill);
        expected[image.GetStride() + c.byte] = c.stored;
        EXPECT_EQ(RowBytes(image), expected);
        EXPECT_EQ(image.IndexAt(c.x, 1), c.readBack);
    }
}

TEST(CxImagePixels, IndexAtOutsideTheImageReadsTheWholeFirstByte) {
    CxImage image;
    ASSERT_NE(image.Create(10, 1, 1, 0), nullptr);
    FillRows(image, 0);
    image.GetRow(0)[0] = 0xB4;
    EXPECT_EQ(image.IndexAt(-1, 0), 0xB4);
    EXPECT_EQ(image.IndexAt(10, 0), 0xB4);
}

TEST(CxImagePalette, EntriesStopAtTheColoursUsed) {
    CxImage indexed;
    std::uint8_t* block = indexed.Create(8, 1, 1, 0);
    ASSERT_NE(block, nullptr);
    FillRows(indexed, 0xF0);
    SetPaletteEntry(block, 1, {1, 2, 3, 4});
    EXPECT_EQ(indexed.PaletteEntry(0), Quad{});
    EXPECT_EQ(indexed.PaletteEntry(1), (Quad{1, 2, 3, 4}));
    // Entry 2 would lie over the first row.
    EXPECT_EQ(indexed.PaletteEntry(2), Quad{});

    CxImage trueColour;
    ASSERT_NE(trueColour.Create(2, 1, 24, 0), nullptr);
    FillRows(trueColour, 0xF0);
    EXPECT_EQ(trueColour.PaletteEntry(0), Quad{});
    EXPECT_EQ(trueColour.NearestPaletteIndex({1, 2, 3, 0}), 0);
}

namespace {

constexpr Quad kColour{10, 20, 30, 0};
constexpr Quad kSwapped{30, 20, 10, 0};

// Makes `image` 8-bit with a black palette except entries 3 and 7, which hold the same colour,
// and entry 5, which holds it with red and blue swapped. Returns the block.
std::uint8_t* CreatePaletteImage(CxImage& image) {
    std::uint8_t* block = image.Create(4, 1, 8, 0);
    if (block != nullptr) {
        FillRows(image, 0);
        SetPaletteEntry(block, 3, kColour);
        SetPaletteEntry(block, 5, kSwapped);
        SetPaletteEntry(block, 7, kColour);
    }
    return block;
}

}  // namespace

TEST(CxImagePalette, NearestTakesTheFirstOfEquallyNearEntries) {
    const struct {
        Quad colour;
        std::uint8_t index;
    } cases[] = {
        {kColour, 3},  {{11, 20, 30, 0}, 3}, {{10, 20, 30, 99}, 3},
        {kSwapped, 5}, {{1, 1, 1, 0}, 0},    {{200, 200, 200, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.colour.blue) + " " + std::to_string(c.colour.green) + " " +
                     std::to_string(c.colour.red));
        CxImage image;
        ASSERT_NE(CreatePaletteImage(image), nullptr);
        EXPECT_EQ(image.NearestPaletteIndex(c.colour), c.index);
    }
}

TEST(CxImagePalette, NearestRemembersOnlyTheLastAnswer) {
    CxImage image;
    std::uint8_t* block = CreatePaletteImage(image);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(image.NearestPaletteIndex(kColour), 3);
    SetPaletteEntry(block, 3, {0, 0, 0, 0});
    EXPECT_EQ(image.NearestPaletteIndex(kColour), 3) << "a repeated colour comes from the cache";
    EXPECT_EQ(image.NearestPaletteIndex({11, 20, 30, 0}), 7);
    EXPECT_EQ(image.NearestPaletteIndex(kColour), 7) << "the cache holds one colour";
}

TEST(CxImagePalette, ANewImageForgetsTheCachedAnswer) {
    CxImage image;
    ASSERT_NE(CreatePaletteImage(image), nullptr);
    EXPECT_EQ(image.NearestPaletteIndex(kColour), 3);
    std::uint8_t* block = image.Create(4, 1, 8, 0);
    ASSERT_NE(block, nullptr);
    SetPaletteEntry(block, 9, kColour);
    EXPECT_EQ(image.NearestPaletteIndex(kColour), 9)
        << "the old palette's index must not be reused";
}

TEST(CxImagePalette, SetColorAtStoresTheNearestIndex) {
    CxImage image;
    ASSERT_NE(CreatePaletteImage(image), nullptr);
    // Red 30, green 20, blue 10 as a 0x00BBGGRR value.
    image.SetColorAt(2, 0, 0x000A141E);
    EXPECT_EQ(image.IndexAt(2, 0), 3);
    EXPECT_EQ(image.ColorAt(2, 0, true), kColour);
    image.SetColorAt(0, 0, kSwapped, false);
    EXPECT_EQ(image.IndexAt(0, 0), 5);
    EXPECT_EQ(image.ColorAt(-1, 0, true), kSwapped);
}

TEST(CxImageBorrow, TheBorrowerNeverFreesTheLendersBlock) {
    CxImage lender;
    ASSERT_NE(lender.Create(3, 2, 24, 0), nullptr);
    FillRows(lender, 40);
    const std::vector<std::uint8_t> pixels = RowBytes(lender);
    {
        CxImage borrower;
        // Borrowing releases a block the borrower owned; the leak checker sees if it does not.
        ASSERT_NE(borrower.Create(5, 5, 8, 0), nullptr);
        borrower.Borrow(lender);
        EXPECT_EQ(borrower.GetRow(0), lender.GetRow(0));
        EXPECT_EQ(borrower.GetWidth(), 3);
        EXPECT_EQ(borrower.GetStride(), lender.GetStride());
        EXPECT_FALSE(borrower.Free());
        EXPECT_EQ(borrower.Create(1, 1, 24, 0), nullptr);
        EXPECT_EQ(borrower.GetRow(0), lender.GetRow(0));
    }
    EXPECT_EQ(RowBytes(lender), pixels);
    EXPECT_TRUE(lender.Free());
}

TEST(CxImageBitmap, ConvertsA32BitBufferTo24BitRowsAndBack) {
    PixelBuffer source(3, 2);
    source.at(0, 0) = 0x00112233;
    source.at(1, 0) = 0x00445566;
    source.at(2, 0) = 0xAB778899;
    source.at(0, 1) = 0x00A1B2C3;
    source.at(1, 1) = 0x00D4E5F6;
    source.at(2, 1) = 0x00010203;

    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(source));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.HasPalette());
    ASSERT_EQ(image.GetStride(), 12U);
    // Stored row 0 is the bottom line: blue, green, red per pixel, then zero padding.
    const std::vector<std::uint8_t> expectedRows{
        0xC3, 0xB2, 0xA1, 0xF6, 0xE5, 0xD4, 0x03, 0x02, 0x01, 0, 0, 0,
        0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0, 0,
    };
    EXPECT_EQ(RowBytes(image), expectedRows);

    const PixelBuffer back = image.ToBitmap();
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    PixelBuffer expected = source;
    expected.at(2, 0) = 0x00778899;  // The unused fourth byte is not kept.
    EXPECT_EQ(back.pixels, expected.pixels);
}

TEST(CxImageBitmap, RefusesEmptyAndMalformedBuffers) {
    PixelBuffer shortOfPixels(2, 2);
    shortOfPixels.pixels.pop_back();
    PixelBuffer negativeWidth;
    negativeWidth.width = -1;
    negativeWidth.height = 2;
    negativeWidth.pixels.resize(2);
    PixelBuffer claimsHuge;
    claimsHuge.width = 20000;
    claimsHuge.height = 20000;
    claimsHuge.pixels.resize(1);
    const struct {
        const char* why;
        PixelBuffer bitmap;
        std::string error;
    } cases[] = {
        {"empty", PixelBuffer{}, ""},
        {"negative width", negativeWidth, ""},
        {"fewer pixels than its size", shortOfPixels, "GetDIBits failed"},
        {"claims 20000 x 20000 with one pixel", claimsHuge, "GetDIBits failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CxImage image;
        ASSERT_NE(image.Create(4, 4, 24, 0), nullptr);
        EXPECT_FALSE(image.CreateFromBitmap(c.bitmap));
        EXPECT_EQ(image.LastError(), c.error);
        // The check comes before the allocation: no block of the claimed size is left behind.
        EXPECT_EQ(image.GetRow(0), nullptr);
    }
}

TEST(CxImageBitmap, IndexedImagesConvertThroughTheirPalette) {
    for (const std::uint32_t bits : {1U, 4U, 8U}) {
        SCOPED_TRACE(std::to_string(bits) + " bits");
        CxImage image;
        std::uint8_t* block = image.Create(5, 2, bits, 0);
        ASSERT_NE(block, nullptr);
        FillRows(image, 0);
        const auto colours = static_cast<std::uint8_t>(bits == 1 ? 2 : 3);
        for (std::uint8_t i = 0; i < colours; ++i) {
            SetPaletteEntry(block, i,
                            {static_cast<std::uint8_t>(10 + i), static_cast<std::uint8_t>(20 + i),
                             static_cast<std::uint8_t>(30 + i), 0xEE});
        }
        PixelBuffer expected(5, 2);
        for (std::int32_t y = 0; y < 2; ++y) {
            for (std::int32_t x = 0; x < 5; ++x) {
                const auto index = static_cast<std::uint8_t>((x + 2 * y) % colours);
                image.SetIndexAt(x, y, index);
                expected.pixels[static_cast<std::size_t>(y) * 5 + x] =
                    0x1E140AU + index * 0x010101U;
            }
        }
        EXPECT_EQ(image.ToBitmap().pixels, expected.pixels);
    }
}
