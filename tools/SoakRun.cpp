#include "tools/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/ScreenFlow.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"
#include "vision/WindowFinder.h"

namespace {

constexpr std::uint32_t kDisturbEveryMs = 7000;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

// The simulated mouse as the run watches it: each press is judged with the desktop locked.
class JudgedInput : public InputDevice {
  public:
    JudgedInput(SimSystem& sim, SimBrowser& browser) : sim_(sim), browser_(browser) {}

    void SendMouse(const MouseRecord& record) override {
        const std::lock_guard lock(sim_.mutex);
        if ((record.flags & kMouseMove) != 0) {
            sim_.input.SendMouse(record);
        }
        if ((record.flags & (kMouseLeftDown | kMouseRightDown | kMouseMiddleDown)) != 0) {
            Judge();
        }
        if ((record.flags & ~(kMouseMove | kMouseAbsolute)) != 0) {
            sim_.input.SendMouse({record.flags & ~(kMouseMove | kMouseAbsolute), 0, 0});
        }
    }
    void SendKey(const KeyRecord& record) override {
        const std::lock_guard lock(sim_.mutex);
        sim_.input.SendKey(record);
    }
    bool IsButtonDown(int key) const override {
        const std::lock_guard lock(sim_.mutex);
        return sim_.input.IsButtonDown(key);
    }
    bool ButtonsSwapped() const override {
        const std::lock_guard lock(sim_.mutex);
        return sim_.input.ButtonsSwapped();
    }
    CursorPoint CursorPosition() const override {
        const std::lock_guard lock(sim_.mutex);
        return sim_.input.CursorPosition();
    }

    int presses = 0;
    int outside = 0;
    int whileHeld = 0;

  private:
    void Judge() {
        ++presses;
        const CursorPoint at = sim_.input.CursorPosition();
        if (sim_.input.IsButtonDown(kVirtualLeftButton) ||
            sim_.input.IsButtonDown(kVirtualRightButton)) {
            ++whileHeld;
        }
        const WindowHandle under =
            TopLevelAncestor(sim_.desktop, sim_.desktop.WindowAt(at.x, at.y));
        // The page shows the game alone, its screens' buttons included.
        ScreenRect page;
        const bool inGame = sim_.desktop.OuterRect(browser_.PageArea(), &page) &&
                            at.x >= page.left && at.x < page.right && at.y >= page.top &&
                            at.y < page.bottom;
        if (under != browser_.Handle() || !inGame) {
            ++outside;
        }
    }

    SimSystem& sim_;
    SimBrowser& browser_;
};

// One random change of the game window or of the user's hold; with the desktop locked.
class Disturber {
  public:
    Disturber(SimSystem& sim, SimBrowser& browser, std::uint32_t seed)
        : sim_(sim), browser_(browser), random_(seed) {}

    void Step() {
        Undo();
        switch (std::uniform_int_distribution<int>(0, 4)(random_)) {
            case 0: {
                const int left = std::uniform_int_distribution<int>(0, 300)(random_);
                const int top = std::uniform_int_distribution<int>(0, 250)(random_);
                sim_.desktop.MoveTo(browser_.Handle(), left, top);
                break;
            }
            case 1: {
                const int width = std::uniform_int_distribution<int>(860, 960)(random_);
                const int height = std::uniform_int_distribution<int>(700, 760)(random_);
                sim_.desktop.ResizeKeepingPosition(browser_.Handle(), width, height);
                break;
            }
            case 2: {
                ScreenRect outer;
                sim_.desktop.OuterRect(browser_.Handle(), &outer);
                const int x = std::uniform_int_distribution<int>(outer.left, outer.right)(random_);
                cover_ = sim_.desktop.Add(std::make_unique<SimWindow>(
                    "Editor", "Notes", ScreenRect{x, outer.top + 100, x + 400, outer.top + 500},
                    0xF0F0F0));
                break;
            }
            case 3:
                browser_.SetMinimised(true);
                minimised_ = true;
                break;
            default:
                sim_.input.HoldPrimaryButton(true);
                holding_ = true;
                break;
        }
        ++count;
    }

    // The time until the next change.
    std::uint32_t NextGapMs() {
        return std::uniform_int_distribution<std::uint32_t>(500, 2 * kDisturbEveryMs)(random_);
    }

    // Puts the last change back, as the user would after a moment.
    void Undo() {
        if (cover_ != kNoWindow) {
            sim_.desktop.Close(cover_);
            cover_ = kNoWindow;
        }
        if (minimised_) {
            browser_.SetMinimised(false);
            sim_.desktop.SetForeground(browser_.Handle());
            minimised_ = false;
        }
        if (holding_) {
            sim_.input.HoldPrimaryButton(false);
            holding_ = false;
        }
    }

    int count = 0;

  private:
    SimSystem& sim_;
    SimBrowser& browser_;
    std::mt19937 random_;
    WindowHandle cover_ = kNoWindow;
    bool minimised_ = false;
    bool holding_ = false;
};

// The simulated clock as the program sees it: after each of its sleeps the disturber gets its
// turn, so that changes come at simulated moments however fast the simulated time runs.
class DisturbingClock : public Clock {
  public:
    DisturbingClock(SimSystem& sim, Disturber& disturber, bool disturb)
        : sim_(sim), disturber_(disturber), disturb_(disturb), nextMs_(sim.clock.TickCount()) {}

    std::uint32_t TickCount() const override { return sim_.clock.TickCount(); }
    std::int64_t WallSeconds() const override { return sim_.clock.WallSeconds(); }
    void Sleep(std::uint32_t milliseconds) override {
        sim_.platform.clock.Sleep(milliseconds);
        if (!disturb_) {
            return;
        }
        const auto lock = sim_.Lock();
        const std::uint32_t now = sim_.clock.TickCount();
        if (static_cast<std::int32_t>(now - nextMs_) >= 0) {
            disturber_.Step();
            nextMs_ = now + disturber_.NextGapMs();
        }
    }

  private:
    SimSystem& sim_;
    Disturber& disturber_;
    bool disturb_;
    std::uint32_t nextMs_;
};

}  // namespace

SoakFigures RunSoak(const SoakOptions& options) {
    ResetLocator();
    SimSystem sim;
    SimBrowser& browser =
        SimBrowser::Open(sim.desktop, {40, 30, 40 + 856, 30 + 691}, options.seed, 100);
    sim.desktop.SetForeground(browser.Handle());
    JudgedInput input(sim, browser);
    Disturber disturber(sim, browser, options.seed);
    DisturbingClock clock(sim, disturber, options.disturb);
    Platform platform{sim.platform.windows, sim.platform.screen, input, clock};
    SoakFigures figures;
    const auto realStart = std::chrono::steady_clock::now();
    {
        CTavrelBoard board(platform);
        board.autoPlay = 1;
        board.alwaysPlayAgain = 1;
        board.movePeriod = 500;
        const std::uint32_t startMs = sim.clock.TickCount();
        board.StartWorker();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto lock = sim.Lock();
            const std::uint32_t now = sim.clock.TickCount();
            if (figures.residentKbAtStart == 0 && !browser.Game().Results().empty()) {
                figures.residentKbAtStart = ResidentKb();
            }
            // A run ends on a game's board, when every finished game has been seen to its end.
            if (now - startMs >= options.simulatedMs &&
                browser.Game().CurrentScreen() == practice::Screen::Board) {
                disturber.Undo();
                break;
            }
        }
        board.StopWorker(true);
        figures.simulatedMs = sim.clock.TickCount() - startMs;
        const std::lock_guard boardLock(board.movesLock);
        figures.gamesCounted = board.gamesPlayed;
        figures.tokensCounted = board.tokensTotal;
    }
    figures.realMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now() - realStart)
                         .count();
    const std::vector<int>& results = browser.Game().Results();
    figures.gamesFinished = static_cast<int>(
        std::count_if(results.begin(), results.end(), [](int r) { return r > 0; }));
    figures.tokensRecorded = std::accumulate(results.begin(), results.end(), 0LL);
    figures.presses = input.presses;
    figures.pressesOutsideTheGame = input.outside;
    figures.pressesWhileUserHolds = input.whileHeld;
    figures.disturbances = disturber.count;
    figures.residentKbAtEnd = ResidentKb();
    ResetLocator();
    SetSnapshot({});
    return figures;
}
