#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/BoardGeometry.h"
#include "practice/PracticeGame.h"
#include "res/StringTable.h"
#include "tests/engine_sim/HookedWindows.h"
#include "tests/engine_sim/SimBoardFixture.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

int ButtonRecords(const SimInput& input) {
    int count = 0;
    for (const MouseRecord& record : input.MouseRecords()) {
        count += (record.flags & ~(kMouseMove | kMouseAbsolute)) != 0 ? 1 : 0;
    }
    return count;
}

// The game's pick count and last pick, to compare before and after a move.
struct Picks {
    int count;
    int row;
    int col;
    friend bool operator==(const Picks&, const Picks&) = default;
};

Picks PicksOf(const practice::PracticeGame& game) {
    const practice::GameState& state = game.Rules().State();
    return {state.picks, state.lastRow, state.lastCol};
}

using StaleReadingTest = SimBoardFixture;

// The page moves inside the browser at random moments, between the reading and the press
// among them: every press picks the square that was read, and a move aimed at a page that has
// moved is not pressed at all but made after the game is located again.
TEST_F(StaleReadingTest, APageThatMovesAtRandomMomentsIsNeverPressedWhereItWas) {
    HookedWindows hooked(sim_.platform.windows);
    Platform platform{hooked, sim_.platform.screen, sim_.platform.input, sim_.platform.clock};
    CTavrelBoard board(platform);
    std::minstd_rand random(2026);
    const auto maybeShift = [&] {
        if (random() % 3 == 0) {
            browser_.SetInfoBarHeight(static_cast<int>(random() % 61));
        }
    };
    // A raise comes only after a reading: each one is a move read and about to be pressed.
    int aimed = 0;
    hooked.onRaise = [&] {
        ++aimed;
        maybeShift();
    };
    board.playing = true;
    int pressed = 0;
    int step = 0;
    for (; step < 300 && game_.CurrentScreen() == practice::Screen::Board; ++step) {
        maybeShift();
        const Picks before = PicksOf(game_);
        sim_.input.ClearRecords();
        const bool played = board.PlayBestMove(true);
        if (played && !board.moves.empty()) {
            const Move move = board.moves.front();
            ++pressed;
            EXPECT_EQ(PicksOf(game_), (Picks{before.count + 1, move.row, move.col}))
                << "step " << step;
        } else {
            EXPECT_EQ(PicksOf(game_), before) << "step " << step;
            EXPECT_EQ(ButtonRecords(sim_.input), 0) << "step " << step;
        }
        sim_.clock.Advance(1000);
    }
    // Both ways were taken: presses on the game where it was read, and moves held back.
    std::printf("%d steps, %d moves aimed, %d pressed\n", step, aimed, pressed);
    EXPECT_GT(pressed, 10);
    EXPECT_GT(aimed - pressed, 3);
}

struct ZoomCase {
    const char* name;
    int deviceScalePercent;
    int pageZoomPercent;
    // Whether the page can be read once the zoom is back at 100 %: not when the screen's scale
    // then draws it larger.
    bool readableAfter;
};

class ZoomStepTest : public SimBoardFixture, public testing::WithParamInterface<ZoomCase> {};

// The zoom key is sent in the pass that then reads the board, and the page is laid out again a
// few milliseconds later, between that reading and the press. The press must wait for a reading
// made after the step: none at all when the page then cannot be read (a screen at 125 % with the
// page at 80 % is drawn pixel for pixel until the zoom is reset), else the square read afresh
// (a page at 100 % already, which the key leaves as it is).
TEST_P(ZoomStepTest, NoPressBeforeAReadingMadeAfterTheZoomKey) {
    const ZoomCase c = GetParam();
    browser_.SetDeviceScalePercent(c.deviceScalePercent);
    browser_.SetPageZoomPercent(c.pageZoomPercent);
    browser_.SetZoomResetDelayMs(5);
    ResetLocator();
    board_.gameWindow = kNoWindow;
    ASSERT_TRUE(Locate());
    ASSERT_TRUE(Locator().pendingZoomReset);
    sim_.clock.Advance(3000);
    board_.playing = true;
    sim_.input.ClearRecords();

    EXPECT_FALSE(board_.PlayBestMove(true));
    EXPECT_EQ(sim_.input.KeyRecords().size(), 4U);
    EXPECT_EQ(ButtonRecords(sim_.input), 0);
    EXPECT_EQ(game_.Rules().State().picks, 0);

    // Later steps read the page as it is now.
    bool played = false;
    for (int step = 0; step < 8 && !played; ++step) {
        sim_.clock.Advance(1000);
        const Picks before = PicksOf(game_);
        played = board_.PlayBestMove(true) && !board_.moves.empty();
        if (played) {
            const Move move = board_.moves.front();
            EXPECT_EQ(PicksOf(game_), (Picks{before.count + 1, move.row, move.col}));
        } else {
            EXPECT_EQ(PicksOf(game_), before);
        }
    }
    EXPECT_EQ(played, c.readableAfter);
    if (!c.readableAfter) {
        EXPECT_EQ(ButtonRecords(sim_.input), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomStepTest,
                         testing::Values(ZoomCase{"scale125page80", 125, 80, false},
                                         ZoomCase{"scale100page100", 100, 100, true}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                             return std::string(info.param.name);
                         });

enum class Cover { kAlwaysOnTop, kInFront, kBehind, kBeside, kPageChild };

struct CoverCase {
    const char* name;
    Cover cover;
    bool covers;
};

class CoveredBoardTest : public SimBoardFixture, public testing::WithParamInterface<CoverCase> {
  protected:
    // A window over the left part of the board's squares (not over the reference mark), or
    // elsewhere for the cases that do not cover it.
    WindowHandle AddCover(Cover cover) {
        ScreenRect game;
        EXPECT_TRUE(board_.GetGameRect(&game));
        const ScreenRect overSquares{game.left + 30, game.top + 120, game.left + 230,
                                     game.top + 330};
        switch (cover) {
            case Cover::kAlwaysOnTop: {
                auto window = std::make_unique<SimWindow>("Sticky", "Notes", overSquares, 0xFFFF80);
                window->SetAlwaysOnTop(true);
                return sim_.desktop.Add(std::move(window));
            }
            case Cover::kInFront:
                return sim_.desktop.Add(
                    std::make_unique<SimWindow>("Editor", "Notes", overSquares, 0xF0F0F0));
            case Cover::kBehind: {
                const WindowHandle handle = sim_.desktop.Add(
                    std::make_unique<SimWindow>("Editor", "Notes", overSquares, 0xF0F0F0));
                sim_.desktop.SetForeground(browser_.Handle());
                return handle;
            }
            case Cover::kBeside:
                return sim_.desktop.Add(std::make_unique<SimWindow>(
                    "Tool", "Colours",
                    ScreenRect{game.right + 60, game.top, game.right + 200, game.top + 100},
                    0x80FF80));
            case Cover::kPageChild: {
                // A window of the browser itself (a bubble over the page): no other window
                // covers the game, but its squares show no known look.
                ScreenRect browser;
                sim_.desktop.OuterRect(browser_.Handle(), &browser);
                return sim_.desktop.Add(
                    std::make_unique<SimWindow>(
                        "Bubble", "",
                        ScreenRect{overSquares.left - browser.left, overSquares.top - browser.top,
                                   overSquares.right - browser.left,
                                   overSquares.bottom - browser.top},
                        0x2020F0),
                    browser_.Handle());
            }
        }
        return kNoWindow;
    }
};

// A board partly hidden is not read as one with empty squares: nothing is picked and the status
// says so, until the cover goes; then play goes on by itself. Windows behind the game or beside
// the board change nothing.
TEST_P(CoveredBoardTest, ACoveredBoardIsNotReadNorPlayed) {
    const CoverCase c = GetParam();
    ASSERT_TRUE(board_.RefreshBoard());
    const BoardState uncovered = board_.board;
    const WindowHandle cover = AddCover(c.cover);
    board_.playing = true;
    sim_.input.ClearRecords();

    EXPECT_EQ(board_.PlayBestMove(true), !c.covers);
    EXPECT_EQ(board_.moves.empty(), c.covers);
    EXPECT_EQ(game_.Rules().State().picks, c.covers ? 0 : 1);
    EXPECT_EQ(ButtonRecords(sim_.input), c.covers ? 0 : 2);
    if (c.covers) {
        EXPECT_EQ(board_.StatusText(), LoadString(IDS_GAME_COVERED));
        EXPECT_EQ(board_.board.cells, uncovered.cells);
    }

    sim_.desktop.Close(cover);
    sim_.clock.Advance(1000);
    const int picks = game_.Rules().State().picks;
    EXPECT_TRUE(board_.PlayBestMove(true));
    EXPECT_EQ(game_.Rules().State().picks, picks + 1);
    EXPECT_EQ(board_.StatusText(), LoadString(IDS_MONITORING));
}

INSTANTIATE_TEST_SUITE_P(Covers, CoveredBoardTest,
                         testing::Values(CoverCase{"alwaysOnTop", Cover::kAlwaysOnTop, true},
                                         CoverCase{"inFront", Cover::kInFront, true},
                                         CoverCase{"pageChild", Cover::kPageChild, true},
                                         CoverCase{"behind", Cover::kBehind, false},
                                         CoverCase{"beside", Cover::kBeside, false}),
                         [](const testing::TestParamInfo<CoverCase>& info) {
                             return std::string(info.param.name);
                         });

// The board's vertical middle in game coordinates (the click points' system).
constexpr int kBoardMiddleInGame = 276;

// One whole game of a seed, played step by step with a period of one second; with `covered`,
// an always-on-top window lies over half of the board from the 5th to the 20th step. Gives the
// game's result and counts the picks made while the board was covered.
struct GameRun {
    int result = -1;
    int picksWhileCovered = 0;
};

GameRun PlayOneGame(bool covered) {
    ResetLocator();
    SimSystem sim;
    SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 40 + 856, 30 + 691}, 11, 100);
    sim.desktop.SetForeground(browser.Handle());
    GameRun run;
    {
        CTavrelBoard board(sim.platform);
        board.autoPlay = 1;
        board.alwaysPlayAgain = 0;
        WindowHandle cover = kNoWindow;
        for (int step = 0; step < 400 && browser.Game().Results().empty(); ++step) {
            if (covered && step == 5) {
                // Half of the board is covered: the half without the square the game would have
                // picked next, so that a reading taking the hidden half as empty would still
                // find squares to pick in plain sight.
                board.playing = false;
                board.PlayBestMove(true);
                const bool nextOnLeft =
                    !board.moves.empty() &&
                    ClickPoint(board.moves.front().row, board.moves.front().col).x <
                        kBoardMiddleInGame;
                ScreenRect game;
                board.GetGameRect(&game);
                const ScreenRect half = nextOnLeft ? ScreenRect{game.left + 260, game.top + 130,
                                                                game.left + 500, game.top + 420}
                                                   : ScreenRect{game.left + 10, game.top + 100,
                                                                game.left + 240, game.top + 420};
                auto window = std::make_unique<SimWindow>("Sticky", "Notes", half, 0xFFFF80);
                window->SetAlwaysOnTop(true);
                cover = sim.desktop.Add(std::move(window));
            }
            if (cover != kNoWindow && step == 20) {
                sim.desktop.Close(cover);
                cover = kNoWindow;
            }
            const int picks = browser.Game().Rules().State().picks;
            board.playing = true;
            board.PlayBestMove(true);
            if (cover != kNoWindow) {
                run.picksWhileCovered += browser.Game().Rules().State().picks - picks;
            }
            sim.clock.Advance(1000);
        }
        board.StopWorker(false);
    }
    if (!browser.Game().Results().empty()) {
        run.result = browser.Game().Results().front();
    }
    ResetLocator();
    SetSnapshot({});
    return run;
}

// A board covered for a while in the middle of a game: nothing is picked meanwhile, and the
// game ends as the same seed's game ends uncovered.
TEST(CoveredGameTest, AGameCoveredForAWhileEndsAsAnUncoveredOne) {
    const GameRun uncovered = PlayOneGame(false);
    const GameRun covered = PlayOneGame(true);
    ASSERT_GT(uncovered.result, 0);
    EXPECT_EQ(covered.picksWhileCovered, 0);
    EXPECT_EQ(covered.result, uncovered.result);
}

}  // namespace
