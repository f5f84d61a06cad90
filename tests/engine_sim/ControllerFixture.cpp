#include "tests/engine_sim/ControllerFixture.h"

#include <algorithm>
#include <mutex>

#include "app/ControllerIds.h"
#include "tests/engine_sim/PracticeDriver.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

bool WatchedCapture::Capture(const ScreenRect& rect, PixelBuffer& picture) {
    if (watching) {
        ++(std::this_thread::get_id() == userInterfaceThread_ ? userInterfaceCaptures
                                                              : otherCaptures);
    }
    return inner_.Capture(rect, picture);
}

void ControllerFixture::SetUp() {
    ResetLocator();
    sim_.desktop.SetForeground(browser_.Handle());
    options_.PlaySpeed = 500;
    options_.AlwaysPlayAgain = 1;
    board_.alwaysPlayAgain = 1;
    dialog_.Attach(controller_, board_);
    controller_.StartMonitoring();
}

void ControllerFixture::TearDown() {
    dialog_.Release();
    board_.StopWorker(false);
    ResetLocator();
    SetSnapshot({});
}

void ControllerFixture::StartAutoPlay() {
    dialog_.Command([&] { controller_.OnStartStop(); });
    ASSERT_TRUE(controller_.Running());
    ASSERT_TRUE(board_.WorkerRunning());
}

void ControllerFixture::StartAutoPlayOnAWholeSecond() {
    dialog_.RunFor(1000 - sim_.clock.TickCount() % 1000);
    StartAutoPlay();
}

bool ControllerFixture::RunUntilStopped(std::uint32_t ms, std::uint32_t coarseStepMs) {
    return dialog_.RunFor(
        ms, [&] { return !controller_.Running(); }, coarseStepMs);
}

void ControllerFixture::ExpectMonitoringState(std::size_t historyMark, const std::string& status) {
    EXPECT_FALSE(controller_.Running());
    EXPECT_FALSE(board_.WorkerRunning());
    EXPECT_EQ(board_.autoPlay, 0);
    EXPECT_EQ(board_.progressCount, 0);
    for (const int timer : {kSuperviseTimer, kElapsedTimer, kPlayHintFollowUpTimer}) {
        EXPECT_FALSE(dialog_.TimerArmed(timer)) << timer;
    }
    for (const int timer : {kMonitorTimer, kKeepInFrontTimer}) {
        EXPECT_TRUE(dialog_.TimerArmed(timer)) << timer;
    }
    EXPECT_TRUE(dialog_.buttonsEnabled[kStartStopButton]);
    // The hint buttons wait for a board when the game went out of view.
    for (const int button : {kShowHintButton, kPlayHintButton}) {
        EXPECT_EQ(dialog_.buttonsEnabled[button], board_.boardCurrent.load()) << button;
    }
    EXPECT_EQ(dialog_.startStopCaption, "Start");
    EXPECT_EQ(dialog_.startStopPictures, (std::array<int, 4>{56, 54, 55, 57}));
    EXPECT_EQ(dialog_.lines[1], "");
    EXPECT_FALSE(dialog_.busy);
    const auto& history = dialog_.statusHistory;
    ASSERT_LE(historyMark, history.size());
    EXPECT_NE(std::find(history.begin() + static_cast<std::ptrdiff_t>(historyMark), history.end(),
                        status),
              history.end())
        << "status now: " << dialog_.lines[0];
}

void ControllerFixture::PlayGameToItsEnd() {
    std::lock_guard lock(sim_.mutex);
    ShowGameScreen(game_, sim_.clock, practice::Screen::Board);
    NextGameScreen(game_, sim_.clock);
}

std::pair<int, int> ControllerFixture::Hint() {
    std::lock_guard lock(board_.movesLock);
    if (board_.moves.empty()) {
        return {-1, -1};
    }
    return {board_.moves.front().row, board_.moves.front().col};
}
