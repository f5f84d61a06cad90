#include "tests/engine_sim/SimBoardFixture.h"

#include "practice/PracticeLayout.h"
#include "vision/CaptureScreen.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr int kLocatingPasses = 8;
constexpr int kScreenStepMs = 100;

// The page point in the middle of a game rectangle.
practice::Point PageCentre(const practice::Rect& inGame) {
    return {practice::kGameInPage.x + (inGame.left + inGame.right) / 2,
            practice::kGameInPage.y + (inGame.top + inGame.bottom) / 2};
}

}  // namespace

void SimBoardFixture::SetUp() {
    ResetLocator();
    sim_.desktop.SetForeground(browser_.Handle());
    ASSERT_TRUE(Locate());
}

void SimBoardFixture::TearDown() {
    board_.StopWorker(false);
    ResetLocator();
    SetSnapshot({});
}

bool SimBoardFixture::Locate() {
    board_.EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses; ++pass) {
        if (board_.screen.LocateGame()) {
            return true;
        }
    }
    return false;
}

CExtBitmap SimBoardFixture::CaptureGame() {
    EXPECT_TRUE(Locate());
    ScreenRect rect;
    board_.GetGameRect(&rect);
    CExtBitmap capture;
    int bitsPerPixel = 0;
    EXPECT_TRUE(CaptureScreen(sim_.platform, rect, capture, bitsPerPixel));
    return capture;
}

void SimBoardFixture::NextScreen() {
    using practice::Screen;
    const Screen before = game_.CurrentScreen();
    const int gameNumber = game_.GameNumber();
    while (game_.CurrentScreen() == before && game_.GameNumber() == gameNumber) {
        switch (before) {
            case Screen::Board: {
                const practice::RowCol pick = game_.Rules().LegalPicks().front();
                const practice::Point top = practice::SquareTop(pick.row, pick.col);
                game_.SecondaryClick(
                    {practice::kGameInPage.x + top.x, practice::kGameInPage.y + top.y + 35});
                break;
            }
            case Screen::ScorePanel:
                game_.PrimaryClick(PageCentre(practice::ScorePanelButton()));
                break;
            case Screen::PlayAgain:
                game_.PrimaryClick(PageCentre(practice::OkButton()));
                break;
            default:
                sim_.clock.Advance(kScreenStepMs);
        }
    }
}

void SimBoardFixture::ShowScreen(practice::Screen screen) {
    while (game_.CurrentScreen() != screen) {
        NextScreen();
    }
}

CursorPoint SimBoardFixture::PageToScreen(practice::Point page) const {
    ScreenRect area;
    sim_.desktop.OuterRect(browser_.PageArea(), &area);
    return {area.left + page.x, area.top + page.y};
}
