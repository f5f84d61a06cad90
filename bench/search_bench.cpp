// Figures for the locating pass while it searches a window for the game (the game not located
// yet, or lost), with the game in the window and without it, in windows of 1280 x 1024 and
// 3840 x 2160 that fill the screen; then the hint mode's tick once the game is tracked
// (bench/BoardRefresh.h). Each figure is taken on the simulated desktop and on Xvfb, printed
// side by side; on Xvfb the server's CPU time per iteration is the counter server_ms. The
// benchmark starts its own X servers.
//
// In the windows with the game the practice page sits at the top-left corner with white around
// it, as a browser shows it; the windows without the game are white. Each searching pass looks
// at the next part of the window, so the figures average the six parts; `found` is the share of
// passes that found the game.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BoardRefresh.h"
#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "platform/x11/X11Platform.h"
#include "tools/x11/ProcessUsage.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"
#include "vision/GameScreen.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kLocatingPasses = 20;

struct Size {
    int width;
    int height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const Size kSizes[] = {{1280, 1024}, {3840, 2160}};

// A private X server with one window on it, and a platform on its display.
struct X11Scene {
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<X11Platform> platform;

    static std::unique_ptr<X11Scene> Start(const XvfbOptions& screen,
                                           const TestWindowOptions& window) {
        auto scene = std::make_unique<X11Scene>();
        std::string error;
        scene->server = XvfbServer::Start(screen, &error);
        if (scene->server) {
            scene->window = TestWindow::Start(scene->server->display(), window, &error);
        }
        if (scene->window) {
            scene->platform =
                X11Platform::Open({scene->server->display(), CaptureMethod::SharedMemory}, &error);
        }
        if (!scene->platform) {
            std::fprintf(stderr, "search_bench: %s\n", error.c_str());
            return nullptr;
        }
        return scene;
    }

    double ServerCpuSeconds() const {
        const auto usage = ReadProcessUsage(server->serverPid());
        return usage ? usage->cpuSeconds : 0;
    }
};

// The searching passes measured: each part of the window in turn, or only the bottom-right
// quarter, the part with the most positions to try.
enum class Parts { kAll, kQuarter };
constexpr int kBottomRightQuarter = 4;

// Runs searching passes: calibration is dropped before each one so that it never turns to
// tracking. `serverCpu` gives the X server's CPU time so far, or 0 on the simulated desktop.
void SearchingPasses(benchmark::State& state, Platform& platform,
                     const std::function<double()>& serverCpu) {
    const auto parts = static_cast<Parts>(state.range(0));
    ResetLocator();
    GameScreen screen(platform);
    int found = 0;
    const double serverBefore = serverCpu();
    for (auto _ : state) {
        Locator().calibrated = false;
        if (parts == Parts::kQuarter) {
            Locator().scanPhase = kBottomRightQuarter - 1;
        }
        found += screen.LocateGame() ? 1 : 0;
    }
    const double serverSeconds = serverCpu() - serverBefore;
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    if (serverSeconds > 0) {
        state.counters["server_ms"] =
            benchmark::Counter(serverSeconds * 1000, benchmark::Counter::kAvgIterations);
    }
    ResetLocator();
    SetSnapshot({});
}

void SimSearching(benchmark::State& state, Size size, bool withGame) {
    SimSystem system({size.width, size.height, 24});
    const ScreenRect whole{0, 0, size.width, size.height};
    if (withGame) {
        SimBrowser::Open(system.desktop, whole, kSeed, 100);
    } else {
        system.desktop.Add(
            std::make_unique<SimWindow>("Chrome_WidgetWin_1", "New Tab - Chromium", whole, kWhite));
    }
    SearchingPasses(state, system.platform, [] { return 0.0; });
}

std::vector<std::unique_ptr<X11Scene>> x11Scenes;

void X11Searching(benchmark::State& state, X11Scene& scene) {
    SearchingPasses(state, scene.platform->platform(), [&] { return scene.ServerCpuSeconds(); });
}

// The hint mode's tick with the game tracked, on the first board of the same session on both
// desktops, in a browser-sized window.
void SimRefresh(benchmark::State& state) {
    SimSystem system;
    SimBrowser& browser =
        SimBrowser::Open(system.desktop, {60, 40, 60 + 856, 40 + 691}, kSeed, 100);
    system.desktop.SetForeground(browser.Handle());
    ResetLocator();
    CTavrelBoard board(system.platform);
    board.EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
        board.screen.LocateGame();
    }
    BenchFullRefresh(state, board);
    ResetLocator();
}

void X11Refresh(benchmark::State& state, X11Scene& scene) {
    ResetLocator();
    CTavrelBoard board(scene.platform->platform());
    board.EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
        board.screen.LocateGame();
    }
    const double serverBefore = scene.ServerCpuSeconds();
    BenchFullRefresh(state, board);
    state.counters["server_ms"] = benchmark::Counter(
        (scene.ServerCpuSeconds() - serverBefore) * 1000, benchmark::Counter::kAvgIterations);
    ResetLocator();
}

bool StartAndRegister() {
    for (const Size& size : kSizes) {
        XvfbOptions screen = XvfbOptions().WithoutWindowManager();
        screen.width = size.width;
        screen.height = size.height;
        for (bool withGame : {true, false}) {
            TestWindowOptions window = TestWindowOptions().Seed(kSeed).At(0, 0).Undecorated().Size(
                size.width, size.height);
            if (!withGame) {
                window.Title("New Tab").Blank();
            }
            auto scene = X11Scene::Start(screen, window);
            if (!scene) {
                return false;
            }
            X11Scene& started = *scene;
            x11Scenes.push_back(std::move(scene));
            const std::string name =
                "SearchingPass/" + size.Name() + (withGame ? "/with_game" : "/without_game");
            for (Parts parts : {Parts::kAll, Parts::kQuarter}) {
                const std::string named = name + (parts == Parts::kAll ? "/all_parts" : "/quarter");
                benchmark::RegisterBenchmark((named + "/sim").c_str(), SimSearching, size, withGame)
                    ->Arg(static_cast<int>(parts))
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark((named + "/x11").c_str(), X11Searching,
                                             std::ref(started))
                    ->Arg(static_cast<int>(parts))
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    auto refreshScene = X11Scene::Start(XvfbOptions{}, TestWindowOptions().Seed(kSeed).At(60, 40));
    if (!refreshScene) {
        return false;
    }
    benchmark::RegisterBenchmark("TrackingRefresh/sim", SimRefresh)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TrackingRefresh/x11", X11Refresh, std::ref(*refreshScene))
        ->Unit(benchmark::kMicrosecond);
    x11Scenes.push_back(std::move(refreshScene));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !StartAndRegister()) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    x11Scenes.clear();
    return 0;
}
