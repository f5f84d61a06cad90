// The controller without auto-play: hints from the monitoring step, Show Hint, Play Hint and
// its follow-up, and the rule that the user-interface thread never reads the game while the
// worker does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "app/ControllerIds.h"
#include "practice/PracticeLayout.h"
#include "tests/engine_sim/ControllerFixture.h"
#include "tests/engine_sim/PracticeDriver.h"

namespace {

constexpr std::uint32_t kMonitorMs = 1500;

using MonitoringTest = ControllerFixture;

int SecondaryPresses(const std::vector<MouseRecord>& records) {
    return static_cast<int>(std::ranges::count_if(
        records, [](const MouseRecord& r) { return (r.flags & kMouseRightDown) != 0; }));
}

// With "Always hint" on, each new best move is shown and stays; the hint timer is armed again
// only when the best move changes.
TEST_F(MonitoringTest, AlwaysHintShowsEachNewBestMoveAndKeepsIt) {
    options_.AlwaysHint = 1;
    dialog_.RunFor(3 * kMonitorMs + 100);
    const std::pair<int, int> first = Hint();
    ASSERT_NE(first.first, -1);
    EXPECT_TRUE(board_.showHints);
    ASSERT_EQ(dialog_.armings[kShownHintTimer].size(), 1U);

    dialog_.RunFor(3 * kMonitorMs);
    EXPECT_FALSE(dialog_.firings[kShownHintTimer].empty());
    EXPECT_TRUE(board_.showHints);
    EXPECT_EQ(Hint(), first);
    EXPECT_EQ(dialog_.armings[kShownHintTimer].size(), 1U);

    // The user picks the hinted square: the next step shows the next best move.
    {
        std::lock_guard lock(sim_.mutex);
        PickSquare(game_, first.first, first.second);
        ASSERT_EQ(game_.Rules().State().picks, 1);
    }
    dialog_.RunFor(2 * kMonitorMs);
    EXPECT_NE(Hint(), first);
    EXPECT_TRUE(board_.showHints);
    EXPECT_EQ(dialog_.armings[kShownHintTimer].size(), 2U);
}

// With "Always hint" off the monitoring step shows nothing by itself, and a hint shown by Show
// Hint goes nextDelay + 2000 ms after it was shown: 2000 ms over the board, 3500 ms over the
// end-of-game screen, which asks for a 1500 ms pause.
TEST_F(MonitoringTest, ShownHintGoesAfterNextDelayAndTwoSeconds) {
    options_.AlwaysHint = 0;
    dialog_.RunFor(3 * kMonitorMs + 100);
    EXPECT_FALSE(board_.showHints);
    EXPECT_TRUE(dialog_.armings[kShownHintTimer].empty());

    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver);
        if (gameOver) {
            PlayGameToItsEnd();
        }
        const std::uint32_t shownAt = sim_.clock.TickCount();
        dialog_.Command([&] { controller_.OnShowHint(); });
        EXPECT_TRUE(board_.showHints);
        const std::uint32_t expectedMs = gameOver ? 3500 : 2000;
        dialog_.RunFor(expectedMs - 1);
        EXPECT_TRUE(board_.showHints);
        dialog_.RunFor(1);
        EXPECT_FALSE(board_.showHints);
        ASSERT_FALSE(dialog_.firings[kShownHintTimer].empty());
        EXPECT_EQ(dialog_.firings[kShownHintTimer].back(), shownAt + expectedMs);
        EXPECT_FALSE(dialog_.TimerArmed(kShownHintTimer));
    }
}

// Play Hint clicks the hinted square once. Its follow-up reads the game nextDelay + 600 ms
// later; while the board is not to be seen it looks again every 300 ms, ten times at most.
TEST_F(MonitoringTest, PlayHintClicksOnceAndFollowsUp) {
    for (const bool boardGoes : {false, true}) {
        SCOPED_TRACE(boardGoes);
        {
            std::lock_guard lock(sim_.mutex);
            ShowGameScreen(game_, sim_.clock, practice::Screen::Board);
            sim_.input.ClearRecords();
        }
        dialog_.RunFor(2 * kMonitorMs);
        dialog_.firings[kPlayHintFollowUpTimer].clear();
        dialog_.armings[kPlayHintFollowUpTimer].clear();
        const int picksBefore = game_.Rules().State().picks;
        const std::pair<int, int> hint = Hint();
        ASSERT_NE(hint.first, -1);

        dialog_.Command([&] { controller_.OnPlayHint(); });
        EXPECT_EQ(SecondaryPresses(sim_.input.MouseRecords()), 1);
        EXPECT_EQ(game_.Rules().State().picks, picksBefore + 1);
        EXPECT_EQ(game_.Rules().State().lastRow, hint.first);
        EXPECT_EQ(game_.Rules().State().lastCol, hint.second);
        if (boardGoes) {
            PlayGameToItsEnd();
        }
        dialog_.RunFor(6000);

        const std::vector<std::uint32_t>& followUps = dialog_.firings[kPlayHintFollowUpTimer];
        ASSERT_FALSE(followUps.empty());
        // The click asked for a 500 ms pause.
        EXPECT_EQ(followUps.front(), dialog_.armings[kPlayHintFollowUpTimer].front() + 500 + 600);
        if (boardGoes) {
            ASSERT_EQ(followUps.size(), 11U);
            for (std::size_t i = 1; i < followUps.size(); ++i) {
                EXPECT_EQ(followUps[i] - followUps[i - 1], 300U);
            }
        } else {
            EXPECT_EQ(followUps.size(), 1U);
        }
        EXPECT_FALSE(dialog_.TimerArmed(kPlayHintFollowUpTimer));
        EXPECT_EQ(SecondaryPresses(sim_.input.MouseRecords()), 1);
    }
}

// A game window that is minimised or hidden leaves no current board: the hint buttons are
// disabled until the next step reads the board again.
TEST_F(MonitoringTest, GameOutOfViewDisablesTheHintButtonsUntilTheBoardIsReadAgain) {
    const struct {
        const char* name;
        void (*hide)(SimWindow&, bool);
    } cases[] = {
        {"minimised", [](SimWindow& w, bool gone) { w.SetMinimised(gone); }},
        {"hidden", [](SimWindow& w, bool gone) { w.SetVisible(!gone); }},
    };
    options_.AlwaysHint = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Found anew, the game is located again over a few passes; a pass that fits the browser
        // to the page after the first reading finds nothing, so the board is current for good
        // only from the pass after it.
        const auto current = [&] { return board_.boardCurrent.load(); };
        ASSERT_TRUE(dialog_.RunFor(20 * kMonitorMs, current));
        dialog_.RunFor(2 * kMonitorMs);
        ASSERT_TRUE(dialog_.RunFor(20 * kMonitorMs, current));
        dialog_.RunFor(kMonitorMs);
        EXPECT_TRUE(dialog_.buttonsEnabled[kShowHintButton]);
        EXPECT_TRUE(dialog_.buttonsEnabled[kPlayHintButton]);
        {
            std::lock_guard lock(sim_.mutex);
            c.hide(browser_, true);
        }
        dialog_.RunFor(2 * kMonitorMs);
        EXPECT_FALSE(board_.boardCurrent);
        EXPECT_FALSE(dialog_.buttonsEnabled[kShowHintButton]);
        EXPECT_FALSE(dialog_.buttonsEnabled[kPlayHintButton]);
        {
            std::lock_guard lock(sim_.mutex);
            c.hide(browser_, false);
        }
        EXPECT_TRUE(dialog_.RunFor(20 * kMonitorMs, current)) << board_.StatusText();
        dialog_.RunFor(kMonitorMs);
        EXPECT_TRUE(dialog_.buttonsEnabled[kShowHintButton]);
        EXPECT_TRUE(dialog_.buttonsEnabled[kPlayHintButton]);
    }
}

// Play Hint just before Start leaves its follow-up to fall due during auto-play, and Show Hint
// can run then too: neither reads the game on the user-interface thread while the worker does.
TEST_F(MonitoringTest, NoReadingBesideTheWorker) {
    options_.AlwaysHint = 1;
    dialog_.RunFor(2 * kMonitorMs);
    dialog_.Command([&] { controller_.OnPlayHint(); });
    ASSERT_TRUE(dialog_.TimerArmed(kPlayHintFollowUpTimer));
    StartAutoPlay();
    capture_.watching = true;
    dialog_.RunFor(3000);
    EXPECT_FALSE(dialog_.firings[kPlayHintFollowUpTimer].empty());
    dialog_.Command([&] { controller_.OnShowHint(); });
    EXPECT_TRUE(dialog_.TimerArmed(kShownHintTimer));
    dialog_.RunFor(3000);
    capture_.watching = false;

    EXPECT_TRUE(controller_.Running());
    EXPECT_EQ(capture_.userInterfaceCaptures, 0);
    EXPECT_GT(capture_.otherCaptures, 0);
    StopCommand();
    ExpectMonitoringState(0);
    // Monitoring reads on this thread again.
    capture_.watching = true;
    dialog_.RunFor(2 * kMonitorMs);
    EXPECT_GT(capture_.userInterfaceCaptures, 0);
}

// Stop says what is true: with no game ever found the status line keeps "Game Not Found"
// rather than claiming that a game is monitored.
TEST_F(MonitoringTest, StopWithoutAGameKeepsGameNotFound) {
    {
        std::lock_guard lock(sim_.mutex);
        sim_.desktop.Close(browser_.Handle());
    }
    dialog_.RunFor(2 * kMonitorMs);
    ASSERT_EQ(dialog_.lines[0], "Game Not Found");
    const std::size_t mark = dialog_.statusHistory.size();
    StartAutoPlay();
    // Auto-play may end by itself, as the game's window is gone; otherwise Stop ends it.
    if (!RunUntilStopped(1000)) {
        StopCommand();
    }
    EXPECT_FALSE(controller_.Running());
    EXPECT_EQ(dialog_.lines[0], "Game Not Found");
    const auto& history = dialog_.statusHistory;
    EXPECT_EQ(std::find(history.begin() + static_cast<std::ptrdiff_t>(mark), history.end(),
                        "Monitoring game"),
              history.end());
}

}  // namespace
