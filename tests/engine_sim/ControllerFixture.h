#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>

#include "app/AutoPlayController.h"
#include "engine/CTavrelBoard.h"
#include "platform/ScreenCapture.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeGame.h"
#include "settings/ProgramOptions.h"
#include "tests/engine_sim/SimDialog.h"

// Screen captures, noting those that the user-interface thread makes while it is watched.
class WatchedCapture : public ScreenCapture {
  public:
    explicit WatchedCapture(ScreenCapture& inner) : inner_(inner) {}

    bool Capture(const ScreenRect& rect, PixelBuffer& picture) override;
    int BitsPerPixel() const override { return inner_.BitsPerPixel(); }
    int ScreenWidth() const override { return inner_.ScreenWidth(); }
    int ScreenHeight() const override { return inner_.ScreenHeight(); }

    std::atomic<bool> watching{false};
    std::atomic<int> userInterfaceCaptures{0};
    std::atomic<int> otherCaptures{0};

  private:
    ScreenCapture& inner_;
    const std::thread::id userInterfaceThread_ = std::this_thread::get_id();
};

// The controller of the main window over the practice game in a simulated browser at 100 %,
// with the monitoring timers armed as the main window arms them.
class ControllerFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StartAutoPlay();
    // Starts auto-play on a whole second of the calendar clock, which the simulated clock turns
    // with its tick, so that the elapsed seconds turn when the elapsed-time step runs.
    void StartAutoPlayOnAWholeSecond();
    void StopCommand() {
        dialog_.Command([&] { controller_.OnStartStop(); });
    }
    // Lets up to `ms` pass until auto-play has ended, in steps of `coarseStepMs` when it is not
    // 0 (see SimDialog::RunFor); whether it ended.
    bool RunUntilStopped(std::uint32_t ms, std::uint32_t coarseStepMs = 0);
    // The state every way of ending auto-play leaves, checked from status history entry
    // `historyMark` on: the status line said `status` since then. That is "Monitoring game"
    // while the game's window is there, and "Game Not Found" when it is not.
    void ExpectMonitoringState(std::size_t historyMark,
                               const std::string& status = "Monitoring game");
    // Plays the game on the board to its end directly, as its own player would; the game then
    // shows its end-of-game screen.
    void PlayGameToItsEnd();
    // The hinted square of the last search; (-1, -1) when there is none.
    std::pair<int, int> Hint();

    SimSystem sim_;
    SimBrowser& browser_ = SimBrowser::Open(sim_.desktop, {40, 30, 40 + 856, 30 + 691}, 11, 100);
    practice::PracticeGame& game_ = browser_.Game();
    WatchedCapture capture_{sim_.platform.screen};
    Platform platform_{sim_.platform.windows, capture_, sim_.platform.input, sim_.clock};
    CTavrelBoard board_{platform_};
    ProgramOptions options_;
    SimDialog dialog_{sim_};
    AutoPlayController controller_{board_, options_, dialog_, platform_};
};
