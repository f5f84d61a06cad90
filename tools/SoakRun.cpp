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

// The window that shows the game now, if any, and the finished games of the windows closed
// before it; with the desktop locked.
class GameWindow {
  public:
    GameWindow(SimSystem& sim, std::uint32_t seed) : sim_(sim), seed_(seed) { Open(40, 30); }

    SimBrowser* Browser() const { return browser_; }

    // A new window of the game in front of the others, with a game session of its own.
    void Open(int left, int top) {
        browser_ = &SimBrowser::Open(sim_.desktop, {left, top, left + 856, top + 691},
                                     seed_ * 1000 + opened_, 100);
        sim_.desktop.SetForeground(browser_->Handle());
        ++opened_;
    }
    void Close() {
        const std::vector<int>& results = browser_->Game().Results();
        closedResults_.insert(closedResults_.end(), results.begin(), results.end());
        sim_.desktop.Close(browser_->Handle());
        browser_ = nullptr;
    }

    // Every game's final score, of the closed windows and the open one.
    std::vector<int> Results() const {
        std::vector<int> results = closedResults_;
        if (browser_ != nullptr) {
            const std::vector<int>& open = browser_->Game().Results();
            results.insert(results.end(), open.begin(), open.end());
        }
        return results;
    }
    int Reopened() const { return opened_ - 1; }

  private:
    SimSystem& sim_;
    std::uint32_t seed_;
    SimBrowser* browser_ = nullptr;
    int opened_ = 0;
    std::vector<int> closedResults_;
};

int FinishedGames(const std::vector<int>& results) {
    return static_cast<int>(std::ranges::count_if(results, [](int r) { return r > 0; }));
}

// The simulated mouse as the run watches it: each press is judged with the desktop locked.
class JudgedInput : public InputDevice {
  public:
    JudgedInput(SimSystem& sim, const GameWindow& game) : sim_(sim), game_(game) {}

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
        const SimBrowser* browser = game_.Browser();
        ScreenRect page;
        const bool inGame = browser != nullptr && under == browser->Handle() &&
                            sim_.desktop.OuterRect(browser->PageArea(), &page) &&
                            at.x >= page.left && at.x < page.right && at.y >= page.top &&
                            at.y < page.bottom;
        if (!inGame) {
            ++outside;
        }
    }

    SimSystem& sim_;
    const GameWindow& game_;
};

// One random change of the game window or of the user's hold; with the desktop locked.
class Disturber {
  public:
    Disturber(SimSystem& sim, GameWindow& game, std::uint32_t seed)
        : sim_(sim), game_(game), random_(seed) {}

    void Step() {
        Undo();
        SimBrowser& browser = *game_.Browser();
        int change = std::uniform_int_distribution<int>(0, 5)(random_);
        // A window closed in the middle of the game's own screens would take a finished game
        // with it before the board could see its end; closed on the board, only a game in play
        // is lost, which no record holds.
        if (change == 5 && browser.Game().CurrentScreen() != practice::Screen::Board) {
            change = 0;
        }
        switch (change) {
            case 0: {
                sim_.desktop.MoveTo(browser.Handle(), RandomLeft(), RandomTop());
                break;
            }
            case 1: {
                const int width = std::uniform_int_distribution<int>(860, 960)(random_);
                const int height = std::uniform_int_distribution<int>(700, 760)(random_);
                sim_.desktop.ResizeKeepingPosition(browser.Handle(), width, height);
                break;
            }
            case 2: {
                ScreenRect outer;
                sim_.desktop.OuterRect(browser.Handle(), &outer);
                const int x = std::uniform_int_distribution<int>(outer.left, outer.right)(random_);
                cover_ = sim_.desktop.Add(std::make_unique<SimWindow>(
                    "Editor", "Notes", ScreenRect{x, outer.top + 100, x + 400, outer.top + 500},
                    0xF0F0F0));
                break;
            }
            case 3:
                browser.SetMinimised(true);
                minimised_ = true;
                break;
            case 4:
                sim_.input.HoldPrimaryButton(true);
                holding_ = true;
                break;
            default:
                game_.Close();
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
        if (game_.Browser() == nullptr) {
            game_.Open(RandomLeft(), RandomTop());
        }
        if (minimised_) {
            game_.Browser()->SetMinimised(false);
            sim_.desktop.SetForeground(game_.Browser()->Handle());
            minimised_ = false;
        }
        if (holding_) {
            sim_.input.HoldPrimaryButton(false);
            holding_ = false;
        }
    }

    int count = 0;

  private:
    int RandomLeft() { return std::uniform_int_distribution<int>(0, 300)(random_); }
    int RandomTop() { return std::uniform_int_distribution<int>(0, 250)(random_); }

    SimSystem& sim_;
    GameWindow& game_;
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

// The figures so far. The desktop's lock and the board's are taken in turn, never one inside
// the other: the worker takes the board's first.
SoakFigures Collect(SimSystem& sim, const GameWindow& game, const JudgedInput& input,
                    const Disturber& disturber, CTavrelBoard& board, std::uint32_t startMs) {
    SoakFigures figures;
    {
        const auto lock = sim.Lock();
        figures.simulatedMs = sim.clock.TickCount() - startMs;
        const std::vector<int> results = game.Results();
        figures.gamesFinished = FinishedGames(results);
        figures.tokensRecorded = std::accumulate(results.begin(), results.end(), 0LL);
        figures.presses = input.presses;
        figures.pressesOutsideTheGame = input.outside;
        figures.pressesWhileUserHolds = input.whileHeld;
        figures.disturbances = disturber.count;
        figures.windowsReopened = game.Reopened();
    }
    {
        const std::lock_guard lock(board.movesLock);
        figures.gamesCounted = board.gamesPlayed;
        figures.tokensCounted = board.tokensTotal;
    }
    figures.residentKbAtEnd = ResidentKb();
    return figures;
}

}  // namespace

SoakFigures RunSoak(const SoakOptions& options) {
    ResetLocator();
    SimSystem sim;
    GameWindow game(sim, options.seed);
    JudgedInput input(sim, game);
    Disturber disturber(sim, game, options.seed);
    DisturbingClock clock(sim, disturber, options.disturb);
    Platform platform{sim.platform.windows, sim.platform.screen, input, clock};
    SoakFigures figures;
    long residentKbAtStart = 0;
    const auto realStart = std::chrono::steady_clock::now();
    const auto realMsSoFar = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - realStart)
            .count();
    };
    {
        CTavrelBoard board(platform);
        board.autoPlay = 1;
        board.alwaysPlayAgain = 1;
        board.movePeriod = 500;
        const std::uint32_t startMs = sim.clock.TickCount();
        int nextProgress = options.progressEveryGames;
        board.StartWorker();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::uint32_t simulatedMs = 0;
            std::vector<int> results;
            {
                const auto lock = sim.Lock();
                simulatedMs = sim.clock.TickCount() - startMs;
                results = game.Results();
                // The simulated desktop's logs of inputs are not needed here; kept, they would
                // grow with the run and hide whether the program's memory does.
                sim.input.ClearRecords();
                if (game.Browser() != nullptr) {
                    game.Browser()->Game().ClearInputs();
                }
            }
            const int finished = FinishedGames(results);
            if (residentKbAtStart == 0 && !results.empty()) {
                residentKbAtStart = ResidentKb();
            }
            if (options.progress && finished >= nextProgress) {
                nextProgress += options.progressEveryGames;
                SoakFigures soFar = Collect(sim, game, input, disturber, board, startMs);
                soFar.realMs = realMsSoFar();
                soFar.residentKbAtStart = residentKbAtStart;
                options.progress(soFar);
            }
            const bool done = (options.games > 0 ? finished >= options.games
                                                 : simulatedMs >= options.simulatedMs) ||
                              (options.endEarly != nullptr && *options.endEarly);
            if (!done) {
                continue;
            }
            // A run ends on a game's board, when every finished game has been seen to its end.
            const auto lock = sim.Lock();
            disturber.Undo();
            if (game.Browser()->Game().CurrentScreen() == practice::Screen::Board) {
                break;
            }
        }
        board.StopWorker(true);
        figures = Collect(sim, game, input, disturber, board, startMs);
    }
    figures.realMs = realMsSoFar();
    figures.residentKbAtStart = residentKbAtStart;
    ResetLocator();
    SetSnapshot({});
    return figures;
}
