#include "imaging/BmpReader.h"

#include <gtest/gtest.h>

#include "tests/imaging/BmpFixture.h"

namespace {

const PixelBuffer kPicture = MakePicture({
    {0x0000FF, 0x00FF00, 0xFF0000},
    {0x123456, 0xFFFFFF, 0x000000},
});

TEST(BmpReader, ReadsEveryLayoutBackToTheSamePixels) {
    struct Row {
        int bits;
        bool topDown;
    };
    for (const Row r : {Row{24, false}, Row{24, true}, Row{32, false}, Row{32, true}}) {
        const auto file = MakeBmpFile(kPicture, r.bits, r.topDown);
        const auto read = ReadBmp(file);
        ASSERT_TRUE(read) << r.bits << " bits, top-down " << r.topDown;
        EXPECT_EQ(read->width, 3);
        EXPECT_EQ(read->height, 2);
        EXPECT_EQ(read->pixels, kPicture.pixels) << r.bits << " bits, top-down " << r.topDown;
    }
}

TEST(BmpReader, RefusesMalformedFiles) {
    const auto good = MakeBmpFile(kPicture, 24);
    auto patched = [&](std::size_t at, std::vector<unsigned char> bytes) {
        auto file = good;
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        return file;
    };
    const struct {
        const char* what;
        std::vector<unsigned char> file;
    } cases[] = {
        {"empty", {}},
        {"no signature", patched(0, {'X', 'M'})},
        {"small header", patched(14, {12, 0, 0, 0})},
        {"zero width", patched(18, {0, 0, 0, 0})},
        {"negative width", patched(18, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"zero height", patched(22, {0, 0, 0, 0})},
        {"huge width", patched(18, {0, 0, 0, 0x10})},
        {"two planes", patched(26, {2, 0})},
        {"8 bits per pixel", patched(28, {8, 0})},
        {"compressed", patched(30, {1, 0, 0, 0})},
        {"pixels before the header ends", patched(10, {20, 0, 0, 0})},
        {"pixels past the end", patched(10, {0xF0, 0, 0, 0})},
        {"header size past the end", patched(14, {0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadBmp(c.file)) << c.what;
    }
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(ReadBmp(std::span(good.data(), length))) << "cut to " << length;
    }
}

}  // namespace
