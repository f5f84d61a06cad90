#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeLayout.h"
#include "practice/SquareHit.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr int kGamesToPlay = 20;
// The simulated user takes hold of the primary button for a while now and then.
constexpr std::uint32_t kHoldEveryMs = 17000;
constexpr std::uint32_t kHoldFromMs = 5000;
constexpr std::uint32_t kHoldForMs = 1300;

bool IsPress(std::uint32_t flags) {
    return (flags & (kMouseLeftDown | kMouseRightDown | kMouseMiddleDown)) != 0;
}
bool IsRelease(std::uint32_t flags) {
    return (flags & (kMouseLeftUp | kMouseRightUp | kMouseMiddleUp)) != 0;
}

// The simulated mouse and keyboard as the test watches them. Every record is judged against the
// game as it is at the moment the record arrives, then passed on. It runs on the worker's
// thread, as the simulated time and the game do.
class WatchedInput : public InputDevice {
  public:
    WatchedInput(SimSystem& sim, SimBrowser& browser) : sim_(sim), browser_(browser) {}

    void SendMouse(const MouseRecord& record) override {
        const bool completesPress = pressOpen_ && IsRelease(record.flags);
        if (userHolding_ && !completesPress) {
            Fail("mouse input while the user holds the primary button");
        }
        if ((record.flags & kMouseMove) != 0 && awaitingRestore_) {
            awaitingRestore_ = false;
            sim_.input.SendMouse(record);
            if (sim_.input.CursorPosition() != clickFrom_) {
                Fail("the cursor was not put back");
            }
            clickFrom_.reset();
            return;
        }
        if ((record.flags & kMouseMove) != 0) {
            // A move that starts a click; a click left out while the user held the button
            // starts afresh from where the cursor is now.
            clickFrom_ = sim_.input.CursorPosition();
        }
        if (IsPress(record.flags)) {
            pressOpen_ = true;
        }
        if (IsRelease(record.flags)) {
            JudgeClick(record.flags);
            pressOpen_ = false;
            awaitingRestore_ = true;
        }
        sim_.input.SendMouse(record);
    }
    void SendKey(const KeyRecord& record) override {
        if (userHolding_) {
            Fail("key input while the user holds the primary button");
        }
        sim_.input.SendKey(record);
    }
    bool IsButtonDown(int virtualKey) const override { return sim_.input.IsButtonDown(virtualKey); }
    bool ButtonsSwapped() const override { return sim_.input.ButtonsSwapped(); }
    CursorPoint CursorPosition() const override { return sim_.input.CursorPosition(); }

    // The user takes hold of the primary button, or lets go of it.
    void Hold(bool held) {
        if (held == userHolding_) {
            return;
        }
        userHolding_ = held;
        sim_.input.HoldPrimaryButton(held);
        if (held && awaitingRestore_) {
            // The program leaves the cursor to the user rather than moving it under a held
            // button.
            awaitingRestore_ = false;
            ++restoresLeftToTheUser;
        }
    }
    bool Holding() const { return userHolding_; }

    std::vector<std::string> failures;
    int squareClicks = 0;
    int buttonClicks = 0;
    int restoresLeftToTheUser = 0;

  private:
    void Fail(const std::string& what) {
        if (failures.size() < 20) {
            failures.push_back(what + " at " + std::to_string(sim_.clock.TickCount()) + " ms");
        }
    }

    // A click takes effect on its release: a secondary click must pick a legal square of the
    // board, a primary click must press the button of the screen that waits for it.
    void JudgeClick(std::uint32_t flags) {
        const bool left = (flags & kMouseLeftUp) != 0;
        const bool primary = left != sim_.input.ButtonsSwapped();
        ScreenRect area;
        sim_.desktop.OuterRect(browser_.PageArea(), &area);
        const CursorPoint at = sim_.input.CursorPosition();
        const practice::PracticeGame& game = browser_.Game();
        const practice::Point inGame =
            practice::PageToGame({at.x - area.left, at.y - area.top}, game.ZoomPercent());
        const practice::Screen screen = game.CurrentScreen();
        if (primary) {
            ++buttonClicks;
            const bool onButton =
                (screen == practice::Screen::ScorePanel &&
                 practice::ScorePanelButton().contains(inGame)) ||
                (screen == practice::Screen::PlayAgain && practice::OkButton().contains(inGame));
            if (!onButton) {
                Fail("a primary click off the screen's button");
            }
            return;
        }
        ++squareClicks;
        const std::optional<practice::RowCol> square = practice::SquareAt(inGame);
        if (screen != practice::Screen::Board || !square ||
            !game.Rules().IsLegal(square->row, square->col)) {
            Fail("a secondary click on a square the game does not accept");
        }
    }

    SimSystem& sim_;
    SimBrowser& browser_;
    bool userHolding_ = false;
    bool pressOpen_ = false;
    bool awaitingRestore_ = false;
    std::optional<CursorPoint> clickFrom_;
};

class AutoPlayE2E : public testing::Test {
  protected:
    void SetUp() override { ResetLocator(); }
    void TearDown() override {
        ResetLocator();
        SetSnapshot({});
    }
};

// The worker plays game after game of the practice game in a browser among other windows, with
// "always play again" on, while the user now and then holds the primary button. It is stopped
// once the board of the game after the twentieth shows.
TEST_F(AutoPlayE2E, PlaysTwentyGamesToTheirEnd) {
    SimSystem sim;
    sim.desktop.Add(std::make_unique<SimWindow>("Editor", "notes.txt - Editor",
                                                ScreenRect{300, 200, 1200, 900}, 0xF0F0F0));
    SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 40 + 868, 30 + 700}, 2026, 125);
    auto taskbar =
        std::make_unique<SimWindow>("Panel", "panel", ScreenRect{0, 990, 1280, 1024}, 0x303030);
    taskbar->SetShellWindow(true);
    sim.desktop.Add(std::move(taskbar));
    sim.desktop.Add(
        std::make_unique<SimWindow>("Tool", "Colours", ScreenRect{1000, 40, 1250, 300}, 0x80FF80));
    sim.desktop.SetForeground(browser.Handle());

    WatchedInput input(sim, browser);
    Platform platform{sim.desktop, sim.screen, input, sim.clock};
    const CursorPoint userCursor{1234, 567};
    sim.input.PlaceCursor(userCursor);

    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    std::uint32_t finishedAtMs = 0;
    const std::uint32_t startMs = sim.clock.TickCount();
    sim.clock.SetListener([&](std::uint32_t milliseconds) {
        sim.desktop.TimePassed(milliseconds);
        const practice::PracticeGame& game = browser.Game();
        const bool finished = game.Results().size() >= kGamesToPlay &&
                              game.CurrentScreen() == practice::Screen::Board;
        const std::uint32_t sinceHoldMs = (sim.clock.TickCount() - startMs) % kHoldEveryMs;
        // Once finished the user keeps the button, so the game stands still until the stop.
        input.Hold(finished ||
                   (sinceHoldMs >= kHoldFromMs && sinceHoldMs < kHoldFromMs + kHoldForMs));
        if (finished) {
            std::lock_guard lock(doneMutex);
            if (!done) {
                finishedAtMs = sim.clock.TickCount();
            }
            done = true;
            doneSignal.notify_all();
        }
    });

    CTavrelBoard board(platform);
    board.autoPlay = 1;
    board.alwaysPlayAgain = 1;
    board.movePeriod = 500;
    const auto realStart = std::chrono::steady_clock::now();
    board.StartWorker();
    {
        std::unique_lock lock(doneMutex);
        // A guard against a worker that never gets there, not a speed goal.
        doneSignal.wait_for(lock, std::chrono::minutes(10), [&] { return done; });
    }
    board.StopWorker(true);
    const auto realMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - realStart)
                            .count();
    // The simulated time until the twentieth game was over; afterwards the worker only waits.
    const std::uint32_t simulatedMs = finishedAtMs - startMs;
    ASSERT_TRUE(done) << "games finished: " << browser.Game().Results().size();
    EXPECT_FALSE(board.WorkerRunning());

    const practice::PracticeGame& game = browser.Game();
    const std::vector<int>& results = game.Results();
    // Every game was played to its end: each one before the current board has a result.
    EXPECT_EQ(static_cast<int>(results.size()), game.GameNumber() - 1);
    EXPECT_GE(results.size(), static_cast<std::size_t>(kGamesToPlay));
    EXPECT_EQ(board.gamesPlayed, std::ranges::count_if(results, [](int r) { return r > 0; }));
    EXPECT_EQ(board.tokensTotal, std::accumulate(results.begin(), results.end(), 0));
    EXPECT_EQ(board.bestScore, *std::ranges::max_element(results));

    EXPECT_TRUE(input.failures.empty()) << input.failures.front();
    EXPECT_GT(input.squareClicks, 0);
    EXPECT_GE(input.buttonClicks, 2 * kGamesToPlay);
    if (input.restoresLeftToTheUser == 0) {
        EXPECT_EQ(sim.input.CursorPosition(), userCursor);
    }
    std::printf("%zu games, %d square clicks, %d button clicks, %u ms simulated in %lld ms\n",
                results.size(), input.squareClicks, input.buttonClicks, simulatedMs,
                static_cast<long long>(realMs));
}

}  // namespace
