// Figures for one locating pass over the practice game in a simulated browser: while it
// searches the window part by part, and while it tracks a known position; and the searching
// pass in a window far larger than the screen, beside the same pass in a window of the screen's
// size (the counter vs_screen_sized is the ratio of the two).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "vision/CaptureWindow.h"
#include "vision/GameScreen.h"
#include "vision/LocatorState.h"

namespace {

constexpr ScreenRect kFittingBrowser{100, 60, 100 + 856, 60 + 691};

// A browser (by default one whose page fits the game), in front and already at 100 %.
struct LocatedGame {
    SimSystem system;
    GameScreen screen{system.platform};

    explicit LocatedGame(const ScreenRect& outer = kFittingBrowser,
                         const SimScreenConfig& config = {})
        : system(config) {
        ResetLocator();
        SimBrowser& browser = SimBrowser::Open(system.desktop, outer, 5, 100);
        system.desktop.SetForeground(browser.Handle());
        for (int pass = 0; pass < 40 && !Locator().calibrated; ++pass) {
            screen.LocateGame();
            system.clock.Advance(500);
        }
    }
};

void BM_LocateGameTracking(benchmark::State& state) {
    LocatedGame game;
    if (!Locator().calibrated) {
        state.SkipWithError("the game was not located");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.screen.LocateGame());
    }
}
BENCHMARK(BM_LocateGameTracking);

// Each pass searches the next part of the window; calibration is dropped before every pass so
// that it never turns to tracking.
void BM_LocateGameSearching(benchmark::State& state) {
    LocatedGame game;
    for (auto _ : state) {
        Locator().calibrated = false;
        benchmark::DoNotOptimize(game.screen.LocateGame());
    }
}
BENCHMARK(BM_LocateGameSearching);

// Searching passes in a browser window of `outer` on a 1024 x 768 screen, timed over `passes`
// passes; the seconds per pass.
double SecondsPerSearchingPass(const ScreenRect& outer, int passes) {
    LocatedGame game(outer, SimScreenConfig{1024, 768, 24});
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        Locator().calibrated = false;
        benchmark::DoNotOptimize(game.screen.LocateGame());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / passes;
}

// A window of 32000 x 32000 on a 1024 x 768 screen: only the part the screen shows can be
// searched, so a pass should cost about what it costs in a window of the screen's size.
void BM_LocateGameSearchingHugeWindow(benchmark::State& state) {
    constexpr int kPeerPasses = 60;
    const double peerSeconds = SecondsPerSearchingPass({0, 0, 1024, 768}, kPeerPasses);
    LocatedGame game({0, 0, 32000, 32000}, SimScreenConfig{1024, 768, 24});
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Locator().calibrated = false;
        benchmark::DoNotOptimize(game.screen.LocateGame());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double seconds = spent.count() / static_cast<double>(state.iterations());
    state.counters["screen_sized_ms"] = peerSeconds * 1000;
    state.counters["vs_screen_sized"] = seconds / peerSeconds;
}
BENCHMARK(BM_LocateGameSearchingHugeWindow)->Unit(benchmark::kMillisecond);

// The capture alone, which every pass makes once. On the simulated desktop it includes drawing
// the whole screen, page and all, so it stands for the simulator's cost more than a real
// capture's (see bench/x11_bench for that).
void BM_CaptureGameWindow(benchmark::State& state) {
    LocatedGame game;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CaptureWindow(game.system.platform, game.screen.Window()));
    }
}
BENCHMARK(BM_CaptureGameWindow);

}  // namespace

BENCHMARK_MAIN();
