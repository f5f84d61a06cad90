// Figures for one locating pass over the practice game in a simulated browser: while it
// searches the window part by part, and while it tracks a known position.
#include <benchmark/benchmark.h>

#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "vision/CaptureWindow.h"
#include "vision/GameScreen.h"
#include "vision/LocatorState.h"

namespace {

// A browser whose page fits the game, in front and already at 100 %.
struct LocatedGame {
    SimSystem system;
    GameScreen screen{system.platform};

    LocatedGame() {
        ResetLocator();
        SimBrowser& browser =
            SimBrowser::Open(system.desktop, {100, 60, 100 + 856, 60 + 691}, 5, 100);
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
