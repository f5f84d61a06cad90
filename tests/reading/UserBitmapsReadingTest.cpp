#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/DigitReader.h"
#include "engine/ScreenRecognizer.h"
#include "imaging/BmpReader.h"
#include "imaging/CExtBitmap.h"
#include "imaging/CxImage.h"
#include "practice/Canvas.h"
#include "practice/PracticeLayout.h"
#include "practice/ScreenArt.h"
#include "practice/ScreenFlow.h"
#include "res/BitmapPictures.h"
#include "res/BitmapTable.h"
#include "settings/BesideSettings.h"
#include "settings/DebugLog.h"
#include "tests/res/AlteredPictures.h"

namespace {

namespace fs = std::filesystem;
using practice::Screen;

constexpr std::uint16_t kSix = 2006;
constexpr std::uint16_t kSeven = 2007;
constexpr std::uint16_t kNine = 2009;
constexpr std::uint16_t kOne = 2001;
constexpr std::uint16_t kPlayAgainMark = 5026;
constexpr int kResult = 6979;

CExtBitmap DrawnScreen(Screen screen, int result) {
    PixelBuffer picture(practice::kGameWidth, practice::kGameHeight);
    practice::Canvas canvas(picture);
    practice::DrawScreen(canvas, screen, practice::GameState{}, result);
    CExtBitmap capture;
    capture.LoadPixels(std::move(picture));
    return capture;
}

// The result the reader finds on the first end-of-game screen, where the program looks for it.
int ReadResult(const DigitReader& digits, const CExtBitmap& capture) {
    int read = digits.ReadDigits(capture, 308, 230);
    if (read == 0) {
        read = digits.ReadDigits(capture, 308, 161);
    }
    if (read == 0) {
        read = digits.ReadDigits(capture, 312, 240);
    }
    return read;
}

// The user's bitmap folder and the debug log live in a fresh folder for each case.
class UserBitmapsReading : public testing::Test {
  protected:
    void SetUp() override {
        char made[] = "/tmp/tavrelix-user-bitmaps.XXXXXX";
        ASSERT_NE(mkdtemp(made), nullptr);
        scratch_ = made;
    }
    void TearDown() override {
        SetUserBitmapFolder(BesideSettingsFile("bitmaps"));
        SetDebugLogPath(BesideSettingsFile("Tavrel-debug.log"));
        fs::remove_all(scratch_);
    }

    fs::path scratch_;
};

TEST_F(UserBitmapsReading, TheReadingFollowsThePicturesOfTheUser) {
    struct Replacement {
        std::uint16_t id;
        PixelBuffer picture;
    };
    struct Case {
        const char* name;
        std::vector<Replacement> replacements;
        int result;
        bool playAgainSeen;
        std::vector<std::string> logged;  // each line after the user's folder
    };
    const Case cases[] = {
        {"none", {}, kResult, true, {}},
        {"the 6 and the 9 swapped",
         {{kSix, BuiltIn(kNine)}, {kNine, BuiltIn(kSix)}},
         9676,
         true,
         {"2006.bmp replaces", "2009.bmp replaces"}},
        {"the play-again mark inverted",
         {{kPlayAgainMark, Inverted(BuiltIn(kPlayAgainMark))}},
         kResult,
         false,
         {"5026.bmp replaces"}},
        {"a narrower 1 for the 7 and a wider play-again mark, both refused",
         {{kSeven, BuiltIn(kOne)}, {kPlayAgainMark, Widened(BuiltIn(kPlayAgainMark))}},
         kResult,
         true,
         {"2007.bmp refused: it is 5 x 11 pixels where the built-in picture is 7 x 11",
          "5026.bmp refused: it is 12 x 2 pixels where the built-in picture is 11 x 2"}},
    };
    const CExtBitmap endOfGame = DrawnScreen(practice::kEndOfGameScreens[0], kResult);
    const CExtBitmap playAgain = DrawnScreen(Screen::PlayAgain, 0);
    int folderNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratch_ / ("bitmaps" + std::to_string(++folderNumber));
        fs::create_directory(folder);
        for (const Replacement& r : c.replacements) {
            CxImage image;
            ASSERT_TRUE(image.CreateFromBitmap(r.picture));
            ASSERT_TRUE(image.SaveAs((folder / (std::to_string(r.id) + ".bmp")).string(),
                                     CxImage::kFormatBmp));
        }
        const fs::path log = folder / "debug.log";
        SetDebugLogPath(log.string());
        SetUserBitmapFolder(folder.string());

        const DigitReader digits;
        const ScreenRecognizer screens;
        EXPECT_EQ(ReadResult(digits, endOfGame), c.result);
        EXPECT_EQ(screens.Recognize(playAgain, [] { return false; }) == ScreenKind::PlayAgain,
                  c.playAgainSeen);

        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), c.logged.size());
        for (const std::string& part : c.logged) {
            EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
                return line.find((folder / part).string()) != std::string::npos;
            })) << part;
        }
    }
}

}  // namespace
