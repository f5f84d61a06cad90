#include "tests/engine_sim/PracticeDriver.h"

#include "practice/PracticeLayout.h"

namespace {

constexpr int kScreenStepMs = 100;
// From a square's top corner down to the middle of its diamond.
constexpr int kSquareMiddleBelowTop = 35;

// The page point in the middle of a game rectangle.
practice::Point PageCentre(const practice::Rect& inGame) {
    return {practice::kGameInPage.x + (inGame.left + inGame.right) / 2,
            practice::kGameInPage.y + (inGame.top + inGame.bottom) / 2};
}

}  // namespace

void PickSquare(practice::PracticeGame& game, int row, int col) {
    const practice::Point top = practice::SquareTop(row, col);
    game.SecondaryClick(
        {practice::kGameInPage.x + top.x, practice::kGameInPage.y + top.y + kSquareMiddleBelowTop});
}

void NextGameScreen(practice::PracticeGame& game, SimClock& clock) {
    using practice::Screen;
    const Screen before = game.CurrentScreen();
    const int gameNumber = game.GameNumber();
    while (game.CurrentScreen() == before && game.GameNumber() == gameNumber) {
        switch (before) {
            case Screen::Board: {
                const practice::RowCol pick = game.Rules().LegalPicks().front();
                PickSquare(game, pick.row, pick.col);
                break;
            }
            case Screen::ScorePanel:
                game.PrimaryClick(PageCentre(practice::ScorePanelButton()));
                break;
            case Screen::PlayAgain:
                game.PrimaryClick(PageCentre(practice::OkButton()));
                break;
            default:
                clock.Advance(kScreenStepMs);
        }
    }
}

void ShowGameScreen(practice::PracticeGame& game, SimClock& clock, practice::Screen screen) {
    while (game.CurrentScreen() != screen) {
        NextGameScreen(game, clock);
    }
}
