#include "res/BitmapPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "imaging/CExtBitmap.h"
#include "res/BitmapTable.h"
#include "settings/BesideSettings.h"
#include "settings/DebugLog.h"
#include "tests/imaging/BmpFixture.h"
#include "tests/res/AlteredPictures.h"
#include "tests/settings/TempDir.h"
#include "vision/ImageAnalysis.h"

namespace {

// The template that tells the playing board (5 x 3 pixels) and an id the program has no bitmap
// for.
constexpr std::uint16_t kTemplateId = 130;
constexpr std::uint16_t kUnknownId = 3003;

std::string Text(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Each test has the user's bitmap folder and the debug log in a fresh folder of its own.
class BitmapPictures : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(folder_);
        SetUserBitmapFolder(folder_);
        SetDebugLogPath(log_);
    }
    void TearDown() override {
        SetUserBitmapFolder(BesideSettingsFile("bitmaps"));
        SetDebugLogPath(BesideSettingsFile("Tavrel-debug.log"));
    }

    std::string File(std::uint16_t id) const { return folder_ + "/" + std::to_string(id) + ".bmp"; }
    std::string Log() const { return ReadFile(log_); }

    TempDir dir_;
    const std::string folder_ = dir_.File("bitmaps");
    const std::string log_ = dir_.File("debug.log");
};

TEST_F(BitmapPictures, AFittingPictureOfTheUserReplacesTheBuiltInOne) {
    const PixelBuffer altered = Inverted(BuiltIn(kTemplateId));
    const struct {
        const char* name;
        std::vector<unsigned char> file;
    } cases[] = {
        {"24 bits, bottom-up", MakeBmpFile(altered, 24)},
        {"32 bits, bottom-up", MakeBmpFile(altered, 32)},
        {"24 bits, top-down", MakeBmpFile(altered, 24, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(File(kTemplateId), Text(c.file));
        SetUserBitmapFolder(folder_);

        const std::optional<PixelBuffer> picture = LoadBitmapPicture(kTemplateId);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixels, altered.pixels);
        EXPECT_NE(Log().find("Bitmap " + File(kTemplateId) + " replaces the built-in picture"),
                  std::string::npos)
            << Log();
    }
}

TEST_F(BitmapPictures, TheTemplatesAndTheLocatorPicturesBothFollowTheUsersPicture) {
    const PixelBuffer altered = Inverted(BuiltIn(kTemplateId));
    WriteFile(File(kTemplateId), Text(MakeBmpFile(altered, 24)));

    CExtBitmap templ;
    ASSERT_TRUE(templ.LoadFromResource(kTemplateId));
    EXPECT_EQ(templ.TakePixels().pixels, altered.pixels);
    EXPECT_EQ(LoadBitmapResource(kTemplateId).pixels, altered.pixels);
}

TEST_F(BitmapPictures, WithoutAFileTheBuiltInPictureIsUsedSilently) {
    const std::optional<PixelBuffer> picture = LoadBitmapPicture(kTemplateId);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, BuiltIn(kTemplateId).pixels);
    EXPECT_EQ(Log(), "");
}

TEST_F(BitmapPictures, AFileForABitmapTheProgramHasNotAddsNothing) {
    WriteFile(File(kUnknownId), Text(MakeBmpFile(BuiltIn(kTemplateId), 24)));
    EXPECT_FALSE(LoadBitmapPicture(kUnknownId));
}

TEST_F(BitmapPictures, AnUnfitFileIsRefusedWithALogLineAndTheBuiltInPictureIsUsed) {
    const PixelBuffer builtIn = BuiltIn(kTemplateId);
    const std::vector<unsigned char> fitting = MakeBmpFile(Inverted(builtIn), 24);
    std::vector<unsigned char> overlong = fitting;
    overlong.resize(overlong.size() + 100 * 1024);
    const struct {
        const char* name;
        std::optional<std::string> contents;  // nothing: a folder of that name
        std::string reason;
    } cases[] = {
        {"one pixel wider", Text(MakeBmpFile(Widened(builtIn), 24)),
         "it is 6 x 3 pixels where the built-in picture is 5 x 3"},
        {"not a picture", std::string("P3\n5 3\n255\n"),
         "it is not an uncompressed 24- or 32-bit BMP file"},
        {"cut short", Text(fitting).substr(0, fitting.size() / 2),
         "it is not an uncompressed 24- or 32-bit BMP file"},
        {"empty", std::string(), "it is not an uncompressed 24- or 32-bit BMP file"},
        {"overlong", Text(overlong), "it is longer than any BMP file of 5 x 3 pixels"},
        {"a folder", std::nullopt, "it is not a file"},
    };
    ASSERT_EQ(builtIn.width, 5);
    ASSERT_EQ(builtIn.height, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(File(kTemplateId));
        if (c.contents) {
            WriteFile(File(kTemplateId), *c.contents);
        } else {
            std::filesystem::create_directory(File(kTemplateId));
        }
        SetDebugLogPath(log_);
        SetUserBitmapFolder(folder_);

        const std::optional<PixelBuffer> picture = LoadBitmapPicture(kTemplateId);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixels, builtIn.pixels);
        EXPECT_EQ(Log(), "Bitmap " + File(kTemplateId) + " refused: " + c.reason +
                             ". The built-in picture is used.\n");
    }
}

TEST_F(BitmapPictures, APictureIsReadOnceUntilTheFolderMoves) {
    const PixelBuffer altered = Inverted(BuiltIn(kTemplateId));
    ASSERT_EQ(LoadBitmapPicture(kTemplateId)->pixels, BuiltIn(kTemplateId).pixels);

    WriteFile(File(kTemplateId), Text(MakeBmpFile(altered, 24)));
    EXPECT_EQ(LoadBitmapPicture(kTemplateId)->pixels, BuiltIn(kTemplateId).pixels);
    SetUserBitmapFolder(folder_);
    EXPECT_EQ(LoadBitmapPicture(kTemplateId)->pixels, altered.pixels);
}

}  // namespace
