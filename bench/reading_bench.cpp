// Figures for reading the practice game: drawing a capture, and reading the board from it.
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/BoardReader.h"
#include "engine/ReadingTemplates.h"
#include "engine/ScreenRecognizer.h"
#include "imaging/CExtBitmap.h"
#include "tools/ReadingHarness.h"

namespace {

void BM_DrawPracticeBoard(benchmark::State& state) {
    const practice::GameState position = harness::RandomPosition(1);
    PixelBuffer capture;
    for (auto _ : state) {
        harness::DrawCapture(position, capture);
        benchmark::DoNotOptimize(capture.pixels.data());
    }
}
BENCHMARK(BM_DrawPracticeBoard);

// The squares, the tiles in hand and the indicators of one capture.
void BM_ReadPlayingBoard(benchmark::State& state) {
    const ReadingTemplates templates;
    const BoardReader reader(templates);
    PixelBuffer pixels;
    harness::DrawCapture(harness::RandomPosition(static_cast<std::uint32_t>(state.range(0))),
                         pixels);
    CExtBitmap capture;
    capture.LoadPixels(std::move(pixels));
    for (auto _ : state) {
        BoardState board;
        reader.ReadPlayingBoard(capture, &board);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_ReadPlayingBoard)->Arg(1)->Arg(2)->Arg(3);

void BM_RecogniseBoardScreen(benchmark::State& state) {
    const ScreenRecognizer screens;
    PixelBuffer pixels;
    harness::DrawCapture(harness::RandomPosition(1), pixels);
    CExtBitmap capture;
    capture.LoadPixels(std::move(pixels));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screens.Recognize(capture, [] { return false; }));
    }
}
BENCHMARK(BM_RecogniseBoardScreen);

}  // namespace

BENCHMARK_MAIN();
