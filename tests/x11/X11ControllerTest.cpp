#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "app/AutoPlayController.h"
#include "app/ControllerHost.h"
#include "app/ControllerIds.h"
#include "engine/CTavrelBoard.h"
#include "practice/SquareHit.h"
#include "settings/ProgramOptions.h"
#include "tests/x11/X11DesktopTest.h"
#include "vision/LocatorState.h"

namespace {

// The main window's side as a plain recorder: the test's thread fires the armed timers itself.
class TimerHost : public ControllerHost {
  public:
    void SetTimer(int id, int periodMs) override {
        std::lock_guard lock(mutex_);
        timers_[id] = {periodMs, std::chrono::steady_clock::now()};
    }
    void KillTimer(int id) override {
        std::lock_guard lock(mutex_);
        timers_.erase(id);
    }
    void SetLineText(int, const std::string&) override {}
    void RedrawBoardView() override {}
    void EnableButton(int, bool) override {}
    void SetStartStopFace(const std::string&, const std::array<int, 4>&) override {}
    void SetBusy(bool) override {}

    // Runs the step of every timer that has come due, as the window's timers would.
    void FireDue(AutoPlayController& controller) {
        std::vector<int> due;
        {
            std::lock_guard lock(mutex_);
            const auto now = std::chrono::steady_clock::now();
            for (auto& [id, timer] : timers_) {
                if (now - timer.second >= std::chrono::milliseconds(timer.first)) {
                    timer.second = now;
                    due.push_back(id);
                }
            }
        }
        for (const int id : due) {
            controller.OnTimer(id);
        }
    }

  private:
    std::mutex mutex_;
    std::map<int, std::pair<int, std::chrono::steady_clock::time_point>> timers_;
};

using X11ControllerTest = X11DesktopTest;

// The user-interface thread's steps and the auto-play worker reach the one X connection at the
// same time; under ThreadSanitizer this shows that they do so safely. Meanwhile the worker
// plays: every click is a secondary press on a square of the page.
TEST_F(X11ControllerTest, TimerStepsAndTheWorkerShareTheDesktop) {
    ResetLocator();
    TestWindow* page = desktop().StartWindow(TestWindowOptions().At(300, 40));
    ASSERT_NE(page, nullptr);
    ProgramOptions options;
    options.PlaySpeed = 200;
    options.AlwaysPlayAgain = 1;
    CTavrelBoard board(platform());
    TimerHost host;
    AutoPlayController controller(board, options, host, platform());
    controller.StartMonitoring();

    controller.OnStartStop();
    ASSERT_TRUE(controller.Running());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        host.FireDue(controller);
        controller.RefreshView();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (controller.Running()) {
        controller.OnStartStop();
    }
    EXPECT_FALSE(board.WorkerRunning());

    int presses = 0;
    while (const auto event = page->NextEvent(200)) {
        int x = 0;
        int y = 0;
        int button = 0;
        ASSERT_EQ(std::sscanf(event->c_str(), "press %d %d %d", &x, &y, &button), 3) << *event;
        EXPECT_EQ(button, 3);
        EXPECT_TRUE(practice::SquareAt(practice::PageToGame({x, y}, 100)).has_value()) << *event;
        ++presses;
    }
    EXPECT_GE(presses, 2);
}

}  // namespace
