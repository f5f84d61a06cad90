#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/DigitReader.h"
#include "engine/ScreenRecognizer.h"
#include "imaging/CExtBitmap.h"
#include "practice/Canvas.h"
#include "practice/PageArt.h"
#include "practice/PracticeGame.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeRenderer.h"
#include "practice/ScreenArt.h"
#include "tests/CaseStride.h"
#include "vision/ReadScore.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"

namespace {

using practice::Screen;

// The game rectangle of the page the game shows now, as the reader captures it.
PixelBuffer CaptureGame(const practice::PracticeGame& game) {
    return Crop(practice::RenderPage(game), practice::kGameInPage.x, practice::kGameInPage.y,
                practice::kGameWidth, practice::kGameHeight);
}

ScreenKind Expected(Screen screen) {
    switch (screen) {
        case Screen::Board:
            return ScreenKind::PlayingBoard;
        case Screen::EndOfGameA:
        case Screen::EndOfGameB:
        case Screen::EndOfGameC:
            return ScreenKind::GameOver;
        case Screen::Results:
            return ScreenKind::Screen5062;
        case Screen::ScorePanel:
            return ScreenKind::ScorePanel;
        case Screen::PlayAgain:
            return ScreenKind::PlayAgain;
        case Screen::RoomList:
        case Screen::RoomJoin:
        case Screen::TableWait:
            return ScreenKind::Lobby;
        case Screen::Loading:
            return ScreenKind::Screen5060;
        case Screen::Connecting:
            return ScreenKind::Screen5053;
        case Screen::DailyBonus:
            return ScreenKind::Screen617;
        case Screen::Tips:
            return ScreenKind::Screen587;
        default:
            return ScreenKind::PassThrough;
    }
}

// The practice point in the middle of square (row, col) on the page.
practice::Point SquareCentre(int row, int col) {
    const practice::Point top = practice::SquareTop(row, col);
    return {practice::kGameInPage.x + top.x, practice::kGameInPage.y + top.y + 35};
}

// Plays many games through the whole flow, clicking the buttons that wait, and checks that the
// reader knows every screen it passes as the screen it is. The score panel is found by the
// locator from the whole page; here only its place in the order is checked.
TEST(ScreenReading, EveryScreenOfTheFlowIsRecognised) {
    practice::PracticeGame game(77);
    const ScreenRecognizer screens;
    std::set<Screen> seen;
    while (game.GameNumber() <= 24) {
        const Screen shown = game.CurrentScreen();
        CExtBitmap capture;
        capture.LoadPixels(CaptureGame(game));
        ASSERT_EQ(screens.Recognize(capture, [&] { return shown == Screen::ScorePanel; }),
                  Expected(shown))
            << "game " << game.GameNumber() << ", screen " << static_cast<int>(shown);
        seen.insert(shown);
        if (shown == Screen::Board) {
            const auto picks = game.Rules().LegalPicks();
            game.SecondaryClick(SquareCentre(picks.front().row, picks.front().col));
        } else if (shown == Screen::ScorePanel) {
            const practice::Rect button = practice::ScorePanelButton();
            game.PrimaryClick({practice::kGameInPage.x + button.left + 4,
                               practice::kGameInPage.y + button.top + 4});
        } else if (shown == Screen::PlayAgain) {
            game.PrimaryClick({practice::kGameInPage.x + practice::kOkButtonCentre.x,
                               practice::kGameInPage.y + practice::kOkButtonCentre.y});
        } else {
            game.Advance(300);
        }
    }
    EXPECT_EQ(seen.size(), 7 + practice::kIntermediateScreens.size()) << "every screen shown";
}

// Every result the game can pay is read back from each end-of-game look, trying the places in
// the order the reader does.
TEST(ScreenReading, EveryResultIsReadFromTheEndOfGameScreens) {
    const DigitReader digits;
    for (Screen look : practice::kEndOfGameScreens) {
        PixelBuffer screen(practice::kGameWidth, practice::kGameHeight);
        practice::Canvas canvas(screen);
        practice::DrawScreen(canvas, look, practice::GameState{}, 0);
        const practice::Point at = practice::ResultPosition(look);
        CExtBitmap capture;
        for (int result = 0; result <= 99999; result += CaseStride()) {
            canvas.Fill(at.x, at.y, 48, 11, practice::kDigitPaper);
            practice::DrawResultDigits(canvas, at.x, at.y, result);
            capture.LoadPixels(std::move(screen));
            int read = digits.ReadDigits(capture, 308, 230);
            if (read == 0) {
                read = digits.ReadDigits(capture, 308, 161);
            }
            if (read == 0) {
                read = digits.ReadDigits(capture, 312, 240);
            }
            screen = capture.TakePixels();
            ASSERT_EQ(read, result) << "end-of-game look " << static_cast<int>(look);
        }
    }
}

// The score panel the page shows after a game, in each of its fonts and marks, is read back by
// the score reader around the panel mark's centre. The fonts themselves are checked for every
// score elsewhere; here it is the panel as drawn that must read.
TEST(ScreenReading, TheScorePanelIsReadInEveryFont) {
    TextRecog recogniser;
    const Point origin{practice::kGameInPage.x + practice::kReferenceCentre.x,
                       practice::kGameInPage.y + practice::kReferenceCentre.y};
    for (int font = 0; font < 4; ++font) {
        for (int style = 0; style < 2; ++style) {
            for (int score = 0; score <= 99999; score += (score < 200 ? 1 : 997) * CaseStride()) {
                PixelBuffer page(practice::kPageWidth, practice::kPageHeight);
                practice::Canvas canvas(page);
                practice::DrawClassicPage(canvas);
                practice::DrawScorePanel(canvas, score, font, style);
                SetSnapshot(std::move(page));
                ASSERT_EQ(ReadScore(recogniser, kNoWindow, origin), score)
                    << "font " << font << ", mark " << style;
            }
        }
    }
}

}  // namespace
