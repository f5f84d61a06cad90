#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoPlayController.h"
#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeLayout.h"
#include "practice/SquareHit.h"
#include "settings/ProgramOptions.h"
#include "tests/CaseStride.h"
#include "tests/engine_sim/SimDialog.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr int kGamesToPlay = 20;
constexpr int kMinimumGames = 3;
// The simulated user takes hold of the primary button for a moment now and then.
constexpr std::uint32_t kHoldEveryMs = 17000;
constexpr std::uint32_t kHoldFromMs = 5000;
constexpr std::uint32_t kHoldForMs = 500;

bool IsPress(std::uint32_t flags) {
    return (flags & (kMouseLeftDown | kMouseRightDown | kMouseMiddleDown)) != 0;
}
bool IsRelease(std::uint32_t flags) {
    return (flags & (kMouseLeftUp | kMouseRightUp | kMouseMiddleUp)) != 0;
}

// The simulated mouse and keyboard as the test watches them. Every record is judged against the
// game as it is at the moment the record arrives, then passed on, with the simulated desktop
// locked.
class WatchedInput : public InputDevice {
  public:
    WatchedInput(SimSystem& sim, SimBrowser& browser) : sim_(sim), browser_(browser) {}

    void SendMouse(const MouseRecord& record) override {
        std::lock_guard lock(sim_.mutex);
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
        std::lock_guard lock(sim_.mutex);
        if (userHolding_) {
            Fail("key input while the user holds the primary button");
        }
        sim_.input.SendKey(record);
    }
    bool IsButtonDown(int virtualKey) const override {
        return sim_.platform.input.IsButtonDown(virtualKey);
    }
    bool ButtonsSwapped() const override { return sim_.platform.input.ButtonsSwapped(); }
    CursorPoint CursorPosition() const override { return sim_.platform.input.CursorPosition(); }

    // The user takes hold of the primary button, or lets go of it; with the desktop locked.
    void Hold(bool held) {
        if (held == userHolding_) {
            return;
        }
        userHolding_ = held;
        sim_.input.HoldPrimaryButton(held);
        // The program leaves the cursor to the user rather than moving it under a held button:
        // after a press, or when the user takes hold between the cursor's move and the press.
        if (held && (awaitingRestore_ || sim_.input.CursorPosition() != userCursor)) {
            awaitingRestore_ = false;
            ++restoresLeftToTheUser;
        }
    }
    bool Holding() const { return userHolding_; }

    // Where the user left the cursor, and where it rests between clicks.
    CursorPoint userCursor;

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

// Start plays game after game of the practice game in a browser among other windows, with
// "always play again" on, while the user now and then holds the primary button for a moment.
// Once the board of the game after the last one shows, the user holds the button still, and
// auto-play ends three seconds later.
TEST_F(AutoPlayE2E, StartPlaysGamesToTheirEnd) {
    const int gamesToPlay = std::max(kMinimumGames, kGamesToPlay / CaseStride());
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
    Platform platform{sim.platform.windows, sim.platform.screen, input, sim.clock};
    const CursorPoint userCursor{1234, 567};
    sim.input.PlaceCursor(userCursor);
    input.userCursor = userCursor;

    CTavrelBoard board(platform);
    board.alwaysPlayAgain = 1;
    ProgramOptions options;
    options.PlaySpeed = 500;
    options.AlwaysPlayAgain = 1;
    SimDialog dialog(sim);
    AutoPlayController controller(board, options, dialog, platform);
    dialog.Attach(controller, board);
    controller.StartMonitoring();

    const std::uint32_t startMs = sim.clock.TickCount();
    std::optional<std::uint32_t> finishedAtMs;
    // Runs with the simulated desktop locked.
    dialog.OnTimePassed([&] {
        const practice::PracticeGame& game = browser.Game();
        if (!finishedAtMs && static_cast<int>(game.Results().size()) >= gamesToPlay &&
            game.CurrentScreen() == practice::Screen::Board) {
            finishedAtMs = sim.clock.TickCount();
        }
        const std::uint32_t sinceHoldMs = (sim.clock.TickCount() - startMs) % kHoldEveryMs;
        input.Hold(finishedAtMs.has_value() ||
                   (sinceHoldMs >= kHoldFromMs && sinceHoldMs < kHoldFromMs + kHoldForMs));
    });

    const auto realStart = std::chrono::steady_clock::now();
    dialog.Command([&] { controller.OnStartStop(); });
    ASSERT_TRUE(controller.Running());
    const bool stopped =
        dialog.RunFor(gamesToPlay * 120'000U, [&] { return !controller.Running(); });
    dialog.Release();
    board.StopWorker(true);
    int gamesCounted = 0;
    int tokensCounted = 0;
    int bestCounted = 0;
    const auto realMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - realStart)
                            .count();
    {
        std::lock_guard boardLock(board.movesLock);
        gamesCounted = board.gamesPlayed;
        tokensCounted = board.tokensTotal;
        bestCounted = board.bestScore;
    }
    const auto lock = sim.Lock();
    ASSERT_TRUE(finishedAtMs.has_value())
        << "games finished: " << browser.Game().Results().size() << ", auto-play "
        << (stopped ? "ended" : "still ran") << " at " << sim.clock.TickCount() - startMs
        << " ms, status " << dialog.statusHistory.back();
    ASSERT_TRUE(stopped);
    // Auto-play ended because the user held the button still for three seconds.
    const std::uint32_t endedAtMs = sim.clock.TickCount();
    EXPECT_GE(endedAtMs - *finishedAtMs, 3000U);
    EXPECT_LE(endedAtMs - *finishedAtMs, 8000U);
    EXPECT_FALSE(board.WorkerRunning());
    EXPECT_EQ(dialog.startStopCaption, "Start");
    EXPECT_EQ(dialog.lines[1], "");

    const practice::PracticeGame& game = browser.Game();
    const std::vector<int>& results = game.Results();
    // Every game was played to its end: each one before the current board has a result.
    EXPECT_EQ(static_cast<int>(results.size()), game.GameNumber() - 1);
    EXPECT_GE(static_cast<int>(results.size()), gamesToPlay);
    EXPECT_EQ(gamesCounted, std::ranges::count_if(results, [](int r) { return r > 0; }));
    EXPECT_EQ(tokensCounted, std::accumulate(results.begin(), results.end(), 0));
    EXPECT_EQ(bestCounted, *std::ranges::max_element(results));

    EXPECT_TRUE(input.failures.empty()) << input.failures.front();
    EXPECT_GT(input.squareClicks, 0);
    EXPECT_GE(input.buttonClicks, 2 * gamesToPlay);
    if (input.restoresLeftToTheUser == 0) {
        EXPECT_EQ(sim.input.CursorPosition(), userCursor);
    }
    std::printf("%zu games, %d square clicks, %d button clicks, %u ms simulated in %lld ms\n",
                results.size(), input.squareClicks, input.buttonClicks, *finishedAtMs - startMs,
                static_cast<long long>(realMs));
}

}  // namespace
