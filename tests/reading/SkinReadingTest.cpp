#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/BoardReader.h"
#include "engine/DigitReader.h"
#include "engine/ReadingTemplates.h"
#include "engine/ScreenRecognizer.h"
#include "imaging/CExtBitmap.h"
#include "practice/PracticeGame.h"
#include "practice/PracticeRenderer.h"
#include "practice/ScreenArt.h"
#include "tools/ReadingHarness.h"
#include "tools/skins/DaylightSkin.h"

// The built-in pictures are cut from the classic skin. The same games in the daylight skin,
// which changes every picture the reader matches, must not be taken for anything the reader
// knows: that skin becomes readable only once its own pictures are learned. The classic rows
// show that the checks do find what the built-in pictures know.

namespace {

using practice::Screen;

struct SkinCase {
    const char* name;
    const practice::Skin& (*skin)();
    bool readable;
};

const practice::Skin& Daylight() {
    static const practice::Skin skin = DaylightSkin();
    return skin;
}

const SkinCase kSkins[] = {
    {"classic", practice::ClassicSkin, true},
    {"daylight", Daylight, false},
};

// Plays a whole game and the screens after it; the skin's board is never recognised, nor
// any screen, while the classic look's always are.
TEST(SkinReading, ScreensAreRecognisedOnlyInTheSkinThePicturesCameFrom) {
    const ScreenRecognizer screens;
    for (const SkinCase& skin : kSkins) {
        practice::PracticeGame game(5);
        int recognised = 0;
        int shown = 0;
        while (game.GameNumber() == 1) {
            const Screen screen = game.CurrentScreen();
            CExtBitmap capture;
            capture.LoadPixels(Crop(practice::RenderPage(game, skin.skin()),
                                    practice::kGameInPage.x, practice::kGameInPage.y,
                                    practice::kGameWidth, practice::kGameHeight));
            // The score panel is found from the whole page, elsewhere.
            const ScreenKind kind = screens.Recognize(capture, [] { return false; });
            if (screen != Screen::ScorePanel) {
                ++shown;
                recognised += kind != ScreenKind::None ? 1 : 0;
            }
            if (screen == Screen::Board) {
                const auto picks = game.Rules().LegalPicks();
                const practice::Point top =
                    practice::SquareTop(picks.front().row, picks.front().col);
                game.SecondaryClick(
                    {practice::kGameInPage.x + top.x, practice::kGameInPage.y + top.y + 35});
            } else if (screen == Screen::ScorePanel) {
                const practice::Rect button = practice::ScorePanelButton();
                game.PrimaryClick({practice::kGameInPage.x + button.left + 4,
                                   practice::kGameInPage.y + button.top + 4});
            } else if (screen == Screen::PlayAgain) {
                game.PrimaryClick({practice::kGameInPage.x + practice::kOkButtonCentre.x,
                                   practice::kGameInPage.y + practice::kOkButtonCentre.y});
            } else {
                game.Advance(300);
            }
        }
        EXPECT_EQ(recognised, skin.readable ? shown : 0) << skin.name << ", of " << shown;
    }
}

// Random positions: the classic look reads exactly, the skin's never.
TEST(SkinReading, BoardsAreReadOnlyInTheSkinThePicturesCameFrom) {
    const ReadingTemplates templates;
    const BoardReader reader(templates);
    for (const SkinCase& skin : kSkins) {
        PixelBuffer capture;
        int readRight = 0;
        constexpr int kPositions = 200;
        for (std::uint32_t seed = 1; seed <= kPositions; ++seed) {
            const practice::GameState position = harness::RandomPosition(seed);
            harness::DrawCapture(position, capture, skin.skin());
            const std::string differences = harness::Differences(
                harness::ExpectedReading(position), harness::ReadCapture(reader, capture));
            readRight += differences.empty() ? 1 : 0;
        }
        EXPECT_EQ(readRight, skin.readable ? kPositions : 0) << skin.name;
    }
}

// The results written on the end-of-game screens.
TEST(SkinReading, ResultsAreReadOnlyInTheSkinThePicturesCameFrom) {
    const DigitReader digits;
    for (const SkinCase& skin : kSkins) {
        for (const Screen look : practice::kEndOfGameScreens) {
            for (const int result : {7, 40, 123, 5896}) {
                PixelBuffer screen(practice::kGameWidth, practice::kGameHeight);
                practice::Canvas canvas(screen);
                practice::DrawScreen(canvas, look, practice::GameState{}, result, skin.skin());
                CExtBitmap capture;
                capture.LoadPixels(std::move(screen));
                const practice::Point at = practice::ResultPosition(look);
                EXPECT_EQ(digits.ReadDigits(capture, at.x, at.y) == result, skin.readable)
                    << skin.name << ", result " << result;
            }
        }
    }
}

}  // namespace
