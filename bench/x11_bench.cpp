// Screen capture on X11: the game rectangle and a whole page window, with shared memory and
// with plain requests, beside a memcpy of the same bytes as the floor. Then one full refresh of
// the board and its parts (bench/BoardRefresh.h) over a practice page in a window that openbox
// manages, as the program meets the game on a desktop. The benchmark starts its own X servers.
//
// After the benchmarks it prints the tracking refresh (a hint-mode tick while the game is
// tracked) beside its floor (one bare shared-memory grab of the game rectangle, the board
// reading, one pointer query and the move search), their ratio, the CPU time of this process
// and of the X server per tick, the replies the tick waits for, and where the tick's time goes.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BoardRefresh.h"
#include "bench/TimedPlatform.h"
#include "engine/BoardReader.h"
#include "engine/CTavrelBoard.h"
#include "imaging/CExtBitmap.h"
#include "platform/x11/ImageCopy.h"
#include "platform/x11/ReplyCounts.h"
#include "platform/x11/SharedImage.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11InputDevice.h"
#include "platform/x11/X11Platform.h"
#include "tools/x11/ProcessUsage.h"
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
std::unique_ptr<TimedPlatform> timedPlatform;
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

void BM_X11PressCheck(benchmark::State& state) {
    BenchPressCheck(state, *board);
}

BENCHMARK(BM_X11FullRefresh);
BENCHMARK(BM_X11RefreshBoard);
BENCHMARK(BM_X11ReadBoard);
BENCHMARK(BM_X11FindBestMove);
BENCHMARK(BM_X11PressCheck);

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
    timedPlatform = std::make_unique<TimedPlatform>(gamePlatform->platform());
    board = std::make_unique<CTavrelBoard>(timedPlatform->platform());
    board->EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
        board->screen.LocateGame();
    }
    return true;
}

using Clock = std::chrono::steady_clock;

constexpr int kTickSamples = 2000;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// CPU seconds of this process so far.
double ClientCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU seconds (user and system) of process `pid` so far; 0 when unreadable.
double ProcessCpuSeconds(pid_t pid) {
    const std::optional<ProcessUsage> usage = ReadProcessUsage(pid);
    return usage ? usage->cpuSeconds : 0.0;
}

struct LoopFigures {
    double medianUs = 0;
    double meanUs = 0;
    double clientCpuUs = 0;
    double serverCpuUs = 0;
    double capturesUs = 0;
    double otherCallsUs = 0;
};

// The samples and sums of one step, gathered over blocks that take turns with the other steps'
// blocks, so that every step meets the same load of a busy machine.
struct Loop {
    std::vector<double> samples;
    double wallUs = 0;
    double clientSeconds = 0;
    double serverSeconds = 0;
    PlatformTime time;

    LoopFigures Figures() const {
        const double count = static_cast<double>(samples.size());
        return {Median(samples),
                wallUs / count,
                clientSeconds * 1e6 / count,
                serverSeconds * 1e6 / count,
                Microseconds(time.captures) / count,
                Microseconds(time.otherCalls) / count};
    }
};

constexpr int kBlock = 50;

// Runs `step` kBlock times into `loop`; false when a step fails.
template <typename Step>
bool RunBlock(Step step, Loop* loop) {
    const PlatformTime timeBefore = timedPlatform->time;
    const double clientBefore = ClientCpuSeconds();
    const double serverBefore = ProcessCpuSeconds(gameServer->serverPid());
    for (int i = 0; i < kBlock; ++i) {
        const Clock::time_point before = Clock::now();
        if (!step()) {
            return false;
        }
        const double us = Microseconds(Clock::now() - before);
        loop->samples.push_back(us);
        loop->wallUs += us;
    }
    loop->clientSeconds += ClientCpuSeconds() - clientBefore;
    loop->serverSeconds += ProcessCpuSeconds(gameServer->serverPid()) - serverBefore;
    loop->time.captures += timedPlatform->time.captures - timeBefore.captures;
    loop->time.otherCalls += timedPlatform->time.otherCalls - timeBefore.otherCalls;
    return true;
}

bool HintTick() {
    board->playing = false;
    return board->PlayBestMove(true) && board->boardVisible && !board->moves.empty();
}

void PrintTickTable() {
    if (!HintTick() || !Locator().calibrated) {
        std::fprintf(stderr, "x11_bench: the board does not track the game\n");
        return;
    }
    const ReplyCounts before = CountedReplies();
    HintTick();
    const ReplyCounts replies = CountedReplies().Since(before);

    ScreenRect gameRect;
    board->GetGameRect(&gameRect);

    std::string error;
    const std::unique_ptr<X11Connection> bare = X11Connection::Open(gameServer->display(), &error);
    const std::unique_ptr<SharedImage> grab =
        bare ? SharedImage::Create(
                   *bare, static_cast<std::size_t>(gameRect.width()) * gameRect.height() * 4)
             : nullptr;
    if (!grab) {
        std::fprintf(stderr, "x11_bench: no shared memory for the floor\n");
        return;
    }
    const X11InputDevice pointer(*bare);
    const ReadingTemplates templates;
    const BoardReader reader(templates);
    PixelBuffer picture(gameRect.width(), gameRect.height());
    CExtBitmap capture;
    BoardState state;
    const auto floorStep = [&] {
        const auto* image =
            grab->Grab(gameRect.left, gameRect.top, gameRect.width(), gameRect.height());
        if (image == nullptr) {
            return false;
        }
        CopyImageInto(*image, 0, 0, picture);
        capture.LoadPixels(std::move(picture));
        const bool otherScreen = board->CheckGameScreen(capture);
        reader.ReadPlayingBoard(capture, &state);
        picture = capture.TakePixels();
        if (otherScreen) {
            return false;
        }
        benchmark::DoNotOptimize(pointer.CursorPosition());
        int row = -1;
        int col = -1;
        return board->FindBestMove(&row, &col);
    };
    Loop tickLoop;
    Loop locateLoop;
    Loop readLoop;
    Loop floorLoop;
    for (int block = 0; block < kTickSamples / kBlock; ++block) {
        if (!RunBlock(HintTick, &tickLoop) || !RunBlock(floorStep, &floorLoop) ||
            !RunBlock([] { return board->screen.LocateGame(); }, &locateLoop) ||
            !RunBlock([&] { return board->ReadBoard(gameRect) && board->boardVisible; },
                      &readLoop)) {
            std::fprintf(stderr, "x11_bench: a step of the tick table failed\n");
            return;
        }
    }
    const LoopFigures tick = tickLoop.Figures();
    const LoopFigures locate = locateLoop.Figures();
    const LoopFigures read = readLoop.Figures();
    const LoopFigures floor = floorLoop.Figures();

    std::printf("\nTracking refresh on Xvfb (%d ticks each, in turns of %d, microseconds)\n",
                kTickSamples, kBlock);
    std::printf("%-34s %9s %9s %11s %11s\n", "", "median", "mean", "client CPU", "server CPU");
    std::printf("%-34s %9.1f %9.1f %11.1f %11.1f\n", "tracking refresh (hint tick)", tick.medianUs,
                tick.meanUs, tick.clientCpuUs, tick.serverCpuUs);
    std::printf("%-34s %9.1f %9.1f %11.1f %11.1f\n", "floor (grab, read, pointer, search)",
                floor.medianUs, floor.meanUs, floor.clientCpuUs, floor.serverCpuUs);
    std::printf("%-34s %9.2f %9.2f %11.2f %11.2f\n", "ratio refresh / floor",
                tick.medianUs / floor.medianUs, tick.meanUs / floor.meanUs,
                tick.clientCpuUs / floor.clientCpuUs,
                floor.serverCpuUs > 0 ? tick.serverCpuUs / floor.serverCpuUs : 0.0);

    std::printf("\nReplies waited for in one tick: %llu (",
                static_cast<unsigned long long>(replies.Total()));
    const char* separator = "";
    for (int kind = 0; kind < static_cast<int>(ReplyKind::kCount); ++kind) {
        if (replies.byKind[kind] != 0) {
            std::printf("%s%s %llu", separator, ReplyKindName(static_cast<ReplyKind>(kind)),
                        static_cast<unsigned long long>(replies.byKind[kind]));
            separator = ", ";
        }
    }
    std::printf(")\n");

    const double searches = locate.meanUs - locate.capturesUs - locate.otherCallsUs;
    const double reading = read.meanUs - read.capturesUs - read.otherCallsUs;
    const double rest = tick.meanUs - tick.otherCallsUs - tick.capturesUs - searches - reading;
    const auto row = [&](const char* stage, double us) {
        std::printf("%-52s %9.1f %6.1f %%\n", stage, us, 100.0 * us / tick.meanUs);
    };
    std::printf("\nWhere the tick's time goes (means, microseconds)\n");
    row("server requests without pixels", tick.otherCallsUs);
    row("searches of the locating pass (site marker, marks)", searches);
    row("captures (request and conversion)", tick.capturesUs);
    row("board reading", reading);
    row("rest (screen tests, search, locks, strings)", rest);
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
    PrintTickTable();
    board.reset();
    timedPlatform.reset();
    gamePlatform.reset();
    gameWindow.reset();
    gameServer.reset();
    sharedMemory.reset();
    plainRequests.reset();
    window.reset();
    server.reset();
    return 0;
}
