#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "app/AutoPlayController.h"
#include "app/ControllerHost.h"
#include "app/ControllerIds.h"
#include "engine/CTavrelBoard.h"
#include "platform/x11/X11Threads.h"
#include "settings/ProgramOptions.h"
#include "tests/x11/FreshLocatorTest.h"

namespace {

using Clock = std::chrono::steady_clock;

// Xlib is made safe for threads before any display opens, as the program's main does.
class X11ThreadsEnvironment : public testing::Environment {
  public:
    void SetUp() override { ASSERT_TRUE(InitX11Threads()); }
};
const testing::Environment* const kX11Threads =
    testing::AddGlobalTestEnvironment(new X11ThreadsEnvironment);

// The main window in real time: the test's thread is the user-interface thread, firing the
// timers as they fall due and running the commands between them.
class RealTimeDialog : public ControllerHost {
  public:
    void Attach(AutoPlayController& controller) { controller_ = &controller; }

    // Fires the due timers for `ms`, or until `until` holds; whether it held.
    bool RunFor(int ms, const std::function<bool()>& until = {}) {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            if (until && until()) {
                return true;
            }
            const Clock::time_point now = Clock::now();
            for (auto& [id, timer] : timers_) {
                if (timer.due <= now) {
                    timer.due = now + timer.period;
                    const int due = id;
                    ++firings[due];
                    controller_->OnTimer(due);
                    break;  // the step may have armed or killed timers
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return until && until();
    }

    void SetTimer(int id, int periodMs) override {
        timers_[id] = {Clock::now() + std::chrono::milliseconds(periodMs),
                       std::chrono::milliseconds(periodMs)};
    }
    void KillTimer(int id) override { timers_.erase(id); }
    void SetLineText(int line, const std::string& text) override { lines[line] = text; }
    void RedrawBoardView() override { ++redraws; }
    void EnableButton(int id, bool enabled) override { buttonsEnabled[id] = enabled; }
    void SetStartStopFace(const std::string& caption, const std::array<int, 4>&) override {
        startStopCaption = caption;
    }
    void SetBusy(bool) override {}

    std::array<std::string, 2> lines;
    std::map<int, bool> buttonsEnabled;
    std::map<int, int> firings;
    std::string startStopCaption;
    int redraws = 0;

  private:
    struct Timer {
        Clock::time_point due;
        Clock::duration period;
    };
    AutoPlayController* controller_ = nullptr;
    std::map<int, Timer> timers_;
};

// The controller's steps and commands on this thread and the auto-play worker on its own, both
// on the real X11 desktop through one platform: the ThreadSanitizer build runs this too.
class X11TwoThreadsTest : public FreshLocatorTest {};

// The next press the window reports with `button`, skipping others; nothing within `timeoutMs`.
std::optional<std::string> NextPress(TestWindow& window, int button, int timeoutMs) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        const std::optional<std::string> event =
            window.NextEvent(static_cast<int>(std::max<long>(1, left.count())));
        if (event && event->starts_with("press ") &&
            event->ends_with(" " + std::to_string(button))) {
            return event;
        }
    }
    return std::nullopt;
}

TEST_F(X11TwoThreadsTest, TimerStepsAndCommandsRunWhileTheWorkerPlays) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(60, 40));
    ASSERT_NE(window, nullptr);
    ProgramOptions options;
    options.PlaySpeed = 200;
    RealTimeDialog dialog;
    CTavrelBoard board(platform());
    AutoPlayController controller(board, options, dialog, platform());
    dialog.Attach(controller);
    controller.StartMonitoring();

    // Monitoring finds the game on this thread alone first.
    ASSERT_TRUE(dialog.RunFor(15000, [&] { return board.gameActive.load(); })) << dialog.lines[0];
    controller.OnPlayHint();
    const std::optional<std::string> hinted = NextPress(*window, 3, 5000);
    ASSERT_TRUE(hinted) << "Play Hint clicked nothing";

    // The page does not change when clicked, so every capture of it gives the same pixels.
    const ScreenRect page = desktop().ClientRect(window->window());
    PixelBuffer reference;
    ASSERT_TRUE(platform().screen.Capture(page, reference));

    controller.OnStartStop();
    ASSERT_TRUE(controller.Running());
    ASSERT_TRUE(board.WorkerRunning());
    // While the worker reads and clicks, this thread runs the supervising, elapsed-time and
    // keep-in-front steps and the commands that may run during auto-play, and captures the
    // screen as the worker does: the two threads' captures must not mix.
    int workerPresses = 0;
    std::optional<std::string> firstWorkerPress;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(6);
    while (Clock::now() < end && controller.Running()) {
        dialog.RunFor(250);
        controller.OnShowHint();
        controller.RefreshView();
        PixelBuffer capture;
        ASSERT_TRUE(platform().screen.Capture(page, capture));
        ASSERT_EQ(capture.pixels, reference.pixels);
        while (const std::optional<std::string> press = NextPress(*window, 3, 20)) {
            if (workerPresses++ == 0) {
                firstWorkerPress = press;
            }
        }
    }
    ASSERT_TRUE(controller.Running()) << "auto-play ended by itself: " << dialog.lines[0];
    EXPECT_GE(workerPresses, 2) << "the worker clicked the board";
    EXPECT_EQ(firstWorkerPress, hinted) << "the worker plays the hinted square";
    EXPECT_GE(dialog.firings[kSuperviseTimer], 10);
    EXPECT_GE(dialog.firings[kElapsedTimer], 3);

    const Clock::time_point stopAsked = Clock::now();
    controller.OnStartStop();
    EXPECT_LT(Clock::now() - stopAsked, std::chrono::seconds(3));
    EXPECT_FALSE(controller.Running());
    EXPECT_FALSE(board.WorkerRunning());
    EXPECT_EQ(dialog.startStopCaption, "Start");
    // Monitoring goes on afterwards, and no button is left held.
    dialog.RunFor(1000);
    EXPECT_FALSE(platform().input.IsButtonDown(kVirtualLeftButton));
    EXPECT_FALSE(platform().input.IsButtonDown(kVirtualRightButton));
}

}  // namespace
