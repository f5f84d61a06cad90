#include "imaging/CxImageBMP.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/imaging/CxImageFixture.h"
#include "tests/imaging/FailingFile.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh directory per test, removed afterwards.
class CxImageSaveAs : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tavrelix-cximage-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directory(dir_));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

// A 1 x 1 24-bit image with every byte defined; its BMP file is 58 bytes.
void CreateOnePixel(CxImage& image) {
    ASSERT_NE(image.Create(1, 1, 24, 0), nullptr);
    FillRows(image, 0x10);
}

}  // namespace

TEST_F(CxImageSaveAs, WritesFileHeaderInfoHeaderPaletteAndRows) {
    const struct {
        std::uint32_t width, height, bits;
        std::uint32_t fileSize, rowOffset, colours, imageSize;
    } cases[] = {
        {1, 1, 24, 58, 54, 0, 4},
        {1, 1, 8, 1082, 1078, 256, 4},
        {3, 2, 4, 126, 118, 16, 8},
        {9, 1, 1, 66, 62, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.bits) + " bits");
        CxImage image;
        std::uint8_t* block = image.Create(c.width, c.height, c.bits, 0);
        ASSERT_NE(block, nullptr);
        FillRows(image, 0x21);
        for (std::uint32_t i = 0; i < c.colours; ++i) {
            SetPaletteEntry(block, static_cast<std::uint8_t>(i),
                            {static_cast<std::uint8_t>(i), 0x5A, static_cast<std::uint8_t>(~i), 0});
        }
        const fs::path path = dir_ / "image.bmp";
        ASSERT_TRUE(image.SaveAs(path.string(), 1));

        const std::vector<std::uint8_t> file = ReadFile(path);
        ASSERT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(image.DibSize() + 14, c.fileSize);
        const std::uint8_t* bytes = file.data();
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(LoadLe32(bytes + 2), c.fileSize);
        EXPECT_EQ(LoadLe32(bytes + 6), 0U);
        EXPECT_EQ(LoadLe32(bytes + 10), c.rowOffset);
        EXPECT_EQ(LoadLe32(bytes + 14), 40U);
        EXPECT_EQ(LoadLe32(bytes + 18), c.width);
        EXPECT_EQ(LoadLe32(bytes + 22), c.height);
        EXPECT_EQ(LoadLe16(bytes + 26), 1);
        EXPECT_EQ(LoadLe16(bytes + 28), c.bits);
        EXPECT_EQ(LoadLe32(bytes + 30), 0U);
        EXPECT_EQ(LoadLe32(bytes + 34), c.imageSize);
        EXPECT_EQ(LoadLe32(bytes + 38), 3780U);
        EXPECT_EQ(LoadLe32(bytes + 42), 3780U);
        EXPECT_EQ(LoadLe32(bytes + 46), c.colours);
        EXPECT_EQ(LoadLe32(bytes + 50), 0U);
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 54, file.begin() + c.rowOffset),
                  std::vector<std::uint8_t>(block + 40, block + 40 + 4 * c.colours));
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + c.rowOffset, file.end()),
                  RowBytes(image));
    }
}

TEST_F(CxImageSaveAs, FailsIntoAMissingDirectoryAndKeepsTheLastError) {
    CxImage image;
    CreateOnePixel(image);
    FailingFile sink(100);
    ASSERT_FALSE(image.Encode(&sink, 2));
    const fs::path path = dir_ / "missing" / "image.bmp";
    EXPECT_FALSE(image.SaveAs(path.string(), 1));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(image.LastError(), "Encode: Unknown format");
}

TEST(CxImageSaveAsFullDisk, ReportsAWriteOrCloseThatFails) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // A small file fits the stream's buffer, so the full disk shows only when it is closed.
    const struct {
        std::uint32_t width, height;
        const char* error;
    } cases[] = {
        {1, 1, "SaveAs: close failed"},
        {1000, 100, "Encode: write failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        CxImage image;
        ASSERT_NE(image.Create(c.width, c.height, 24, 0), nullptr);
        FillRows(image, 0);
        EXPECT_FALSE(image.SaveAs("/dev/full", 1));
        EXPECT_EQ(image.LastError(), c.error);
    }
}

TEST(CxImageBmpWriter, RefusesAMissingTargetOrImage) {
    FailingFile sink(100);
    CxImageBMP writer;
    EXPECT_FALSE(writer.Encode(nullptr));
    EXPECT_EQ(writer.LastError(), "null file handler");
    EXPECT_FALSE(writer.Encode(&sink));
    EXPECT_EQ(writer.LastError(), "null image!!!");

    // Through the image, the writer's reason becomes the image's.
    CxImage empty;
    EXPECT_FALSE(empty.Encode(&sink, 1));
    EXPECT_EQ(empty.LastError(), "null image!!!");
    CxImage image;
    CreateOnePixel(image);
    EXPECT_FALSE(image.Encode(static_cast<CxFile*>(nullptr), 1));
    EXPECT_EQ(image.LastError(), "null file handler");
    EXPECT_TRUE(sink.bytes().empty());
}

TEST(CxImageBmpWriter, RefusesUnknownFormatsWithoutWriting) {
    for (const std::uint32_t format : {0U, 2U, 0xFFFFFFFFU}) {
        SCOPED_TRACE(format);
        CxImage image;
        CreateOnePixel(image);
        FailingFile sink(100);
        EXPECT_FALSE(image.Encode(&sink, format));
        EXPECT_EQ(image.LastError(), "Encode: Unknown format");
        EXPECT_TRUE(sink.bytes().empty());
    }
}

TEST(CxImageBmpWriter, FailsWhenTheTargetTakesLessThanTheWholeFile) {
    const struct {
        std::size_t capacity;
        bool saved;
    } cases[] = {{0, false}, {13, false}, {14, false}, {57, false}, {58, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        CxImage image;
        CreateOnePixel(image);
        FailingFile sink(c.capacity);
        EXPECT_EQ(image.Encode(&sink, 1), c.saved);
        EXPECT_EQ(image.LastError(), c.saved ? "" : "Encode: write failed");
        EXPECT_EQ(sink.bytes().size(), c.capacity);
    }
}

TEST(CxImageBmpWriter, EncodesOntoACallersStreamAndLeavesItOpen) {
    CxImage image;
    CreateOnePixel(image);
    FailingFile memory(100);
    ASSERT_TRUE(image.Encode(&memory, 1));

    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(image.Encode(stream, 1));
    EXPECT_EQ(std::ftell(stream), 58);
    std::rewind(stream);
    std::vector<std::uint8_t> written(100);
    written.resize(std::fread(written.data(), 1, written.size(), stream));
    EXPECT_EQ(written, memory.bytes());
    EXPECT_EQ(std::fclose(stream), 0);
}
