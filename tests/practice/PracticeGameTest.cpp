#include "practice/PracticeGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using practice::InputEvent;
using practice::InputKind;
using practice::Point;
using practice::PracticeGame;
using practice::Rect;
using practice::RowCol;
using practice::Screen;

constexpr std::uint32_t kSessionSeed = 1234;

bool IsOneOf(Screen screen, const auto& screens) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

class PracticeGameTest : public testing::Test {
  protected:
    // The page point that shows game point `game` while the page is at `zoomPercent`.
    static Point PageOf(Point game, int zoomPercent = 100) {
        return {(game.x + practice::kGameInPage.x) * zoomPercent / 100,
                (game.y + practice::kGameInPage.y) * zoomPercent / 100};
    }

    static Point SquareCentre(RowCol square) {
        const Point top = practice::SquareTop(square.row, square.col);
        return {top.x, top.y + practice::kSquareHalfHeight};
    }

    static Point Centre(Rect r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Clicks the first legal square until the game is over.
    static void FinishGame(PracticeGame& game) {
        for (int clicks = 0; clicks < practice::kSquareCount; ++clicks) {
            if (game.CurrentScreen() != Screen::Board) {
                return;
            }
            const RowCol pick = game.Rules().LegalPicks().front();
            game.SecondaryClick(PageOf(SquareCentre(pick), game.ZoomPercent()));
        }
        FAIL() << "the game did not end";
    }

    // From the end of a game to the next board, clicking the buttons and letting time pass;
    // returns every screen seen on the way.
    static std::vector<Screen> GoToNextBoard(PracticeGame& game) {
        std::vector<Screen> seen;
        while (game.CurrentScreen() != Screen::Board && seen.size() < 1000) {
            seen.push_back(game.CurrentScreen());
            if (game.CurrentScreen() == Screen::ScorePanel) {
                game.PrimaryClick(PageOf(Centre(practice::ScorePanelButton())));
            } else if (game.CurrentScreen() == Screen::PlayAgain) {
                game.PrimaryClick(PageOf(practice::kOkButtonCentre));
            } else {
                game.Advance(100);
            }
        }
        return seen;
    }

    PracticeGame game_{kSessionSeed};
};

TEST_F(PracticeGameTest, ScreensFollowOneAnotherToTheNextGame) {
    FinishGame(game_);
    EXPECT_EQ(game_.Results(), std::vector<int>{game_.Rules().State().score});

    const Screen endOfGame = game_.CurrentScreen();
    ASSERT_TRUE(IsOneOf(endOfGame, practice::kEndOfGameScreens));
    game_.Advance(2999);
    EXPECT_EQ(game_.CurrentScreen(), endOfGame);
    game_.Advance(1);
    EXPECT_EQ(game_.CurrentScreen(), Screen::Results);
    game_.Advance(1999);
    EXPECT_EQ(game_.CurrentScreen(), Screen::Results);
    game_.Advance(1);
    ASSERT_EQ(game_.CurrentScreen(), Screen::ScorePanel);

    // The score panel waits for a primary click on its own button.
    const Rect panelButton = practice::ScorePanelButton();
    game_.Advance(60000);
    game_.SecondaryClick(PageOf(Centre(panelButton)));
    game_.PrimaryClick(PageOf(practice::kOkButtonCentre));
    game_.PrimaryClick(PageOf({panelButton.right, Centre(panelButton).y}));
    EXPECT_EQ(game_.CurrentScreen(), Screen::ScorePanel);
    game_.PrimaryClick(PageOf({panelButton.right - 1, Centre(panelButton).y}));
    ASSERT_EQ(game_.CurrentScreen(), Screen::PlayAgain);

    // So does play-again, on OK.
    const Rect ok = practice::OkButton();
    EXPECT_EQ(ok.width(), 35);
    EXPECT_EQ(ok.height(), 31);
    game_.Advance(60000);
    game_.PrimaryClick(PageOf(Centre(panelButton)));
    game_.PrimaryClick(PageOf({ok.left - 1, practice::kOkButtonCentre.y}));
    EXPECT_EQ(game_.CurrentScreen(), Screen::PlayAgain);
    game_.PrimaryClick(PageOf({ok.left, ok.top}));

    // Two to four short screens, each gone after about a second.
    int shortScreens = 0;
    while (game_.CurrentScreen() != Screen::Board && shortScreens <= 4) {
        const Screen screen = game_.CurrentScreen();
        ASSERT_TRUE(IsOneOf(screen, practice::kIntermediateScreens));
        ++shortScreens;
        game_.Advance(899);
        ASSERT_EQ(game_.CurrentScreen(), screen);
        int extraMs = 0;
        while (game_.CurrentScreen() == screen) {
            game_.Advance(1);
            ASSERT_LE(++extraMs, 201);
        }
    }
    EXPECT_GE(shortScreens, 2);
    EXPECT_LE(shortScreens, 4);

    EXPECT_EQ(game_.CurrentScreen(), Screen::Board);
    EXPECT_EQ(game_.GameNumber(), 2);
    EXPECT_EQ(game_.Results().size(), 1u);
    EXPECT_EQ(game_.Rules().State(),
              practice::PracticeRules(practice::GameSeed(kSessionSeed, 2)).State());
}

TEST_F(PracticeGameTest, OneLongAdvanceCrossesSeveralScreens) {
    FinishGame(game_);
    game_.Advance(2500);
    game_.Advance(2499);
    EXPECT_EQ(game_.CurrentScreen(), Screen::Results);
    game_.Advance(1);
    EXPECT_EQ(game_.CurrentScreen(), Screen::ScorePanel);
    game_.PrimaryClick(PageOf(Centre(practice::ScorePanelButton())));
    game_.PrimaryClick(PageOf(practice::kOkButtonCentre));
    game_.Advance(4 * 1100);
    EXPECT_EQ(game_.CurrentScreen(), Screen::Board);
    EXPECT_EQ(game_.GameNumber(), 2);
}

TEST_F(PracticeGameTest, SecondaryClickPicksALegalSquareUnderThePoint) {
    game_.Advance(1000000);
    const PracticeGame fresh = game_;
    for (int row = 0; row < practice::kSide; ++row) {
        for (int col = 0; col < practice::kSide; ++col) {
            PracticeGame clicked = fresh;
            clicked.SecondaryClick(PageOf(SquareCentre({row, col})));
            const practice::GameState& state = clicked.Rules().State();
            if (fresh.Rules().IsLegal(row, col)) {
                EXPECT_EQ((RowCol{state.lastRow, state.lastCol}), (RowCol{row, col}));
            } else {
                EXPECT_EQ(state, fresh.Rules().State()) << row << "," << col;
            }
        }
    }
    const RowCol legal = fresh.Rules().LegalPicks().front();
    for (Point page : {PageOf(SquareCentre(legal)), Point{5, 5}}) {
        PracticeGame clicked = fresh;
        clicked.PrimaryClick(page);
        clicked.SecondaryClick(Point{5, 5});
        EXPECT_EQ(clicked.Rules().State(), fresh.Rules().State());
    }
}

// While the page is zoomed, a click lands where the zoomed page shows the square; Control+0
// brings the page back to 100 %.
TEST_F(PracticeGameTest, ClicksFollowTheZoom) {
    const RowCol target = game_.Rules().LegalPicks().front();
    for (int zoomPercent : {110, 125}) {
        PracticeGame zoomed = game_;
        zoomed.SetZoomPercent(zoomPercent);
        PracticeGame unscaled = zoomed;
        unscaled.SecondaryClick(PageOf(SquareCentre(target)));
        EXPECT_NE((RowCol{unscaled.Rules().State().lastRow, unscaled.Rules().State().lastCol}),
                  target);

        zoomed.SecondaryClick(PageOf(SquareCentre(target), zoomPercent));
        EXPECT_EQ((RowCol{zoomed.Rules().State().lastRow, zoomed.Rules().State().lastCol}), target)
            << zoomPercent;
    }

    game_.SetZoomPercent(125);
    game_.ResetZoom();
    EXPECT_EQ(game_.ZoomPercent(), 100);
    game_.SecondaryClick(PageOf(SquareCentre(target)));
    EXPECT_EQ((RowCol{game_.Rules().State().lastRow, game_.Rules().State().lastCol}), target);
}

TEST_F(PracticeGameTest, EveryInputIsRecordedWhetherItDidAnythingOrNot) {
    const Point square = PageOf(SquareCentre(game_.Rules().LegalPicks().front()));
    game_.PrimaryClick({1, 2});
    game_.SecondaryClick({3, 4});
    game_.ResetZoom();
    game_.SecondaryClick(square);
    const std::vector<InputEvent> expected = {
        {InputKind::PrimaryClick, {1, 2}},
        {InputKind::SecondaryClick, {3, 4}},
        {InputKind::ResetZoom, {}},
        {InputKind::SecondaryClick, square},
    };
    EXPECT_EQ(game_.Inputs(), expected);
}

TEST_F(PracticeGameTest, OverManyGamesEveryScreenShows) {
    std::set<Screen> seen = {game_.CurrentScreen()};
    std::vector<int> results;
    for (int game = 1; game <= 60; ++game) {
        ASSERT_EQ(game_.GameNumber(), game);
        FinishGame(game_);
        results.push_back(game_.Rules().State().score);
        for (Screen screen : GoToNextBoard(game_)) {
            seen.insert(screen);
        }
    }
    EXPECT_EQ(game_.Results(), results);
    EXPECT_EQ(seen.size(),
              1 + practice::kEndOfGameScreens.size() + 3 + practice::kIntermediateScreens.size());
}

TEST(PracticeGameSeedTest, EveryGameOfEverySessionHasItsOwnSeed) {
    std::set<std::uint32_t> seeds;
    for (std::uint32_t session = 0; session < 50; ++session) {
        for (int game = 1; game <= 20; ++game) {
            seeds.insert(practice::GameSeed(session, game));
        }
    }
    EXPECT_EQ(seeds.size(), 50u * 20u);
}

}  // namespace
