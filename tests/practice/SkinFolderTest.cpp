#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "practice/PracticeLayout.h"
#include "practice/SkinCatalogue.h"
#include "practice/TileLooks.h"
#include "tools/PngFile.h"
#include "tools/SkinFolder.h"
#include "tools/skins/DaylightSkin.h"

namespace {

namespace fs = std::filesystem;

const std::string kSkins = TAVRELIX_SKINS_DIR;

// The shipped folders hold exactly the skins the game draws: the classic folder pixel for pixel
// today's look, so a game played from it looks as it always did.
TEST(SkinFolder, ShippedFoldersHoldTheSkinsTheGameDraws) {
    const struct {
        const char* folder;
        const char* name;
        practice::Skin skin;
    } cases[] = {
        {"classic", "Classic", practice::ClassicSkin()},
        {"daylight", "Daylight", DaylightSkin()},
    };
    for (const auto& c : cases) {
        const SkinFolder loaded = LoadSkinFolder(kSkins + "/" + c.folder);
        ASSERT_TRUE(loaded.skin.has_value()) << loaded.error;
        EXPECT_EQ(loaded.name, c.name);
        EXPECT_TRUE(loaded.skin->Pictures() == c.skin.Pictures()) << c.folder;
    }
}

class BadSkinFolder : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tavrelix-skin-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A fresh copy of the classic skin to spoil.
    void CopyClassic() {
        fs::remove_all(folder_);
        fs::copy(kSkins + "/classic", folder_, fs::copy_options::recursive);
    }

    // Rewrites skin.txt with `edit` applied to its text.
    void EditList(const std::function<std::string(std::string)>& edit) {
        std::ifstream in(folder_ / "skin.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(folder_ / "skin.txt") << edit(text);
    }

    fs::path folder_;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Every way a folder can be spoiled is refused with one sentence that names the file at fault.
TEST_F(BadSkinFolder, IsRefusedWithOneSentenceNamingTheFile) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::string named;
    } cases[] = {
        {"no list", [](const fs::path& f) { fs::remove(f / "skin.txt"); }, "skin.txt"},
        {"a missing picture", [](const fs::path& f) { fs::remove(f / "square-4-1.png"); },
         "square-4-1.png is missing"},
        {"a folder in place of a picture",
         [](const fs::path& f) {
             fs::remove(f / "logo.png");
             fs::create_directory(f / "logo.png");
         },
         "logo.png is missing"},
        {"not a picture",
         [](const fs::path& f) { std::ofstream(f / "page.png") << "not a picture"; },
         "page.png is not a readable PNG file"},
        {"a cut-off picture", [](const fs::path& f) { fs::resize_file(f / "board.png", 200); },
         "board.png is not a readable PNG file"},
        {"a picture one row short",
         [](const fs::path& f) {
             const std::vector<std::uint8_t> rgba(84 * 69 * 4, 255);
             ASSERT_TRUE(WritePngRgba((f / "square-1-0.png").string(), 84, 69, rgba));
         },
         "square-1-0.png is 84 x 69 pixels, but square-1-0 must be 84 x 70."},
        {"a digit one column wide",
         [](const fs::path& f) {
             const std::vector<std::uint8_t> rgba(1 * 10 * 4, 255);
             ASSERT_TRUE(WritePngRgba((f / "result-digit-0.png").string(), 1, 10, rgba));
         },
         "result-digit-0.png is 1 x 10 pixels, but result-digit-0 must be 5 x 10."},
        {"a picture left out of the list", {}, "names no file for the picture mark-3."},
        {"a misspelt picture", {}, "sqare-1-0, which is no picture of the game."},
        {"a file outside the folder", {}, "../logo.png, which lies outside the folder."},
        {"a picture named twice", {}, "names the picture board a second time."},
        {"a line without =", {}, "skin.txt line 3 is not of the form name = file."},
    };
    const std::function<std::string(std::string)> listEdits[] = {
        [](std::string t) { return Replaced(t, "mark-3 = mark-3.png\n", ""); },
        [](std::string t) { return Replaced(t, "square-1-0 =", "sqare-1-0 ="); },
        [](std::string t) { return Replaced(t, "logo = logo.png", "logo = ../logo.png"); },
        [](std::string t) { return t + "board = page.png\n"; },
        [](std::string t) { return Replaced(t, "page = page.png", "page page.png"); },
    };
    int listEdit = 0;
    for (const auto& c : cases) {
        CopyClassic();
        if (c.spoil) {
            c.spoil(folder_);
        } else {
            EditList(listEdits[listEdit++]);
        }
        const SkinFolder loaded = LoadSkinFolder(folder_.string());
        EXPECT_FALSE(loaded.skin.has_value()) << c.what;
        EXPECT_NE(loaded.error.find(c.named), std::string::npos) << c.what << ": " << loaded.error;
        // One sentence: it ends with its only full stop and has no line break.
        EXPECT_EQ(loaded.error.find(".\n"), std::string::npos) << c.what;
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(loaded.error.back(), '.') << c.what;
    }
}

// A transparent pixel counts for nothing whatever colour an editor left in it, and a picture
// may come in any PNG colour type.
TEST_F(BadSkinFolder, TransparentPixelsOfAnyColourReadAsNothing) {
    CopyClassic();
    const practice::SkinPicture& logo = practice::ClassicSkin().Picture(practice::kLogoPicture);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const std::uint32_t p = logo.colour.at(x, y);
            const std::uint8_t alpha = logo.AlphaAt(x, y);
            // Where the logo is transparent, the editor left bright green.
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(alpha == 0 ? 0 : p >> 16),
                                     static_cast<std::uint8_t>(alpha == 0 ? 255 : p >> 8),
                                     static_cast<std::uint8_t>(alpha == 0 ? 0 : p), alpha});
        }
    }
    ASSERT_TRUE(WritePngRgba((folder_ / "logo.png").string(), logo.width(), logo.height(), rgba));
    const SkinFolder loaded = LoadSkinFolder(folder_.string());
    ASSERT_TRUE(loaded.skin.has_value()) << loaded.error;
    EXPECT_TRUE(loaded.skin->Picture(practice::kLogoPicture) == logo);
}

// The reader tells the looks of a square apart by the patch each shows at its anchor. A skin
// that makes two looks alike there could never be read, however its pictures are learned.
TEST(SkinLooks, EveryLookShowsItsOwnPatchAtItsAnchor) {
    const practice::Skin daylight = DaylightSkin();
    const struct {
        const char* name;
        const practice::Skin& skin;
    } skins[] = {{"classic", practice::ClassicSkin()}, {"daylight", daylight}};
    for (const auto& s : skins) {
        for (const practice::TileLook& a : practice::TileLooks()) {
            // The anchor in the square's picture: P lies 16 left of and 20 below the top
            // corner, Q 26 right of and 6 below P.
            const int left =
                practice::kSquareHalfWidth - 16 + (a.anchor == practice::LookAnchor::Q ? 26 : 0);
            const int top = 20 + (a.anchor == practice::LookAnchor::Q ? 6 : 0);
            const auto patch = [&](const practice::TileLook& look) {
                const practice::SkinPicture& picture =
                    s.skin.Picture(practice::SquarePicture(look.drawnKind, look.look));
                std::vector<std::uint32_t> pixels;
                for (int y = top; y < top + a.height; ++y) {
                    for (int x = left; x < left + a.width; ++x) {
                        pixels.push_back(picture.colour.at(x, y));
                    }
                }
                return pixels;
            };
            for (const practice::TileLook& b : practice::TileLooks()) {
                if (&a != &b) {
                    EXPECT_NE(patch(a), patch(b))
                        << s.name << ": look " << a.drawnKind << "/" << a.look << " and "
                        << b.drawnKind << "/" << b.look;
                }
            }
        }
    }
}

}  // namespace
