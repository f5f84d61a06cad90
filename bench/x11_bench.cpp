// Screen capture on X11: the game rectangle and a whole page window, with shared memory and
// with plain requests, beside a memcpy of the same bytes as the floor. Then one full refresh of
// the board and its parts (bench/BoardRefresh.h) over a practice page in a window that openbox
// manages, as the program meets the game on a desktop. The benchmark starts its own X servers.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/BoardRefresh.h"
#include "engine/CTavrelBoard.h"
#include "platform/x11/X11Platform.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"
#include "vision/LocatorState.h"

namespace {

std::unique_ptr<XvfbServer> server;
std::unique_ptr<TestWindow> window;
std::unique_ptr<X11Platform> sharedMemory;
std::unique_ptr<X11Platform> plainRequests;

// The desktop of the refresh figures: a server with openbox, the practice page in a window, and
// a board that has located the game there.
std::unique_ptr<XvfbServer> gameServer;
std::unique_ptr<TestWindow> gameWindow;
std::unique_ptr<X11Platform> gamePlatform;
std::unique_ptr<CTavrelBoard> board;

constexpr int kLocatingPasses = 20;

// The page window's client area sits at (0, 0): the window is undecorated there.
ScreenRect Area(const benchmark::State& state) {
    return {0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void Capture(benchmark::State& state, X11Platform& platform) {
    PixelBuffer picture;
    const ScreenRect rect = Area(state);
    for (auto _ : state) {
        if (!platform.platform().screen.Capture(rect, picture)) {
            state.SkipWithError("capture failed");
            break;
        }
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * rect.width() * rect.height() * 4);
}

void BM_CaptureSharedMemory(benchmark::State& state) {
    Capture(state, *sharedMemory);
}

void BM_CapturePlainRequests(benchmark::State& state) {
    Capture(state, *plainRequests);
}

void BM_Memcpy(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The game rectangle and the whole page.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({510, 440})->Args({848, 600});
}

BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_CaptureSharedMemory)->Apply(Sizes);
BENCHMARK(BM_CapturePlainRequests)->Apply(Sizes);

void BM_X11FullRefresh(benchmark::State& state) {
    BenchFullRefresh(state, *board);
}

void BM_X11RefreshBoard(benchmark::State& state) {
    BenchRefreshBoard(state, *board);
}

void BM_X11ReadBoard(benchmark::State& state) {
    BenchReadBoard(state, *board);
}

void BM_X11FindBestMove(benchmark::State& state) {
    BenchFindBestMove(state, *board);
}

BENCHMARK(BM_X11FullRefresh);
BENCHMARK(BM_X11RefreshBoard);
BENCHMARK(BM_X11ReadBoard);
BENCHMARK(BM_X11FindBestMove);

bool StartDesktop() {
    std::string error;
    server = XvfbServer::Start(XvfbOptions().WithoutWindowManager(), &error);
    if (server) {
        window = TestWindow::Start(server->display(), TestWindowOptions().At(0, 0), &error);
    }
    if (window) {
        sharedMemory = X11Platform::Open({server->display(), CaptureMethod::SharedMemory}, &error);
        plainRequests =
            X11Platform::Open({server->display(), CaptureMethod::PlainRequests}, &error);
    }
    if (!sharedMemory || !plainRequests ||
        sharedMemory->captureMethod() != CaptureMethod::SharedMemory) {
        std::fprintf(stderr, "x11_bench: %s\n",
                     error.empty() ? "the server has no MIT-SHM" : error.c_str());
        return false;
    }
    return true;
}

bool StartGameDesktop() {
    std::string error;
    gameServer = XvfbServer::Start(XvfbOptions{}, &error);
    if (gameServer) {
        gameWindow =
            TestWindow::Start(gameServer->display(), TestWindowOptions().At(60, 40), &error);
    }
    if (gameWindow) {
        gamePlatform =
            X11Platform::Open({gameServer->display(), CaptureMethod::SharedMemory}, &error);
    }
    if (!gamePlatform) {
        std::fprintf(stderr, "x11_bench: %s\n", error.c_str());
        return false;
    }
    ResetLocator();
    board = std::make_unique<CTavrelBoard>(gamePlatform->platform());
    board->EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
        board->screen.LocateGame();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !StartDesktop() ||
        !StartGameDesktop()) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    board.reset();
    gamePlatform.reset();
    gameWindow.reset();
    gameServer.reset();
    sharedMemory.reset();
    plainRequests.reset();
    window.reset();
    server.reset();
    return 0;
}
