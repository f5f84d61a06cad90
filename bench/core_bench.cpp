// Figures for the move search and the template matcher.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/BoardGeometry.h"
#include "engine/MoveSearch.h"
#include "imaging/CExtBitmap.h"

namespace {

// A full board of four kinds with mixed levels and no marks: every square is a first pick
// with a look-ahead, the search's most expensive case.
BoardState FullBoard(bool withMarks) {
    std::mt19937 random(7);
    const int kinds[] = {1, 5, 8, 12};
    BoardState board;
    for (Cell& cell : board.cells) {
        cell.kind = kinds[random() % 4];
        cell.level = 1 + static_cast<int>(random() % 3);
        cell.marked = withMarks && random() % 6 == 0;
    }
    board.current.kind = KIND_WILD;
    board.next.kind = 5;
    return board;
}

void BM_FindBestMoveFullBoard(benchmark::State& state) {
    const BoardState board = FullBoard(state.range(0) != 0);
    for (auto _ : state) {
        int row = 0, col = 0;
        benchmark::DoNotOptimize(FindBestMove(board, 0, &row, &col));
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_FindBestMoveFullBoard)->Arg(0)->Arg(1)->ArgName("marks");

PixelBuffer NoisePicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    PixelBuffer picture(width, height);
    for (auto& pixel : picture.pixels) {
        pixel = random() & 0xFFFFFF;
    }
    return picture;
}

// Reads 36 squares of a 510 x 440 capture the way the board reader does: for every square,
// 12 x 12 templates are tried in turn until one matches. Each square's own template is the
// last of `templatesPerSquare`, so every square pays for the mismatches before it.
void BM_MatchAtBoardRead(benchmark::State& state) {
    const int templatesPerSquare = static_cast<int>(state.range(0));
    const PixelBuffer capturePixels = NoisePicture(510, 440, 1);
    CExtBitmap capture;
    capture.LoadPixels(capturePixels);

    std::vector<CExtBitmap> others(templatesPerSquare - 1);
    for (int i = 0; i < templatesPerSquare - 1; ++i) {
        others[i].LoadPixels(NoisePicture(12, 12, 100 + i));
    }
    std::vector<CExtBitmap> own(kSquareCount);
    for (int square = 0; square < kSquareCount; ++square) {
        const Point p = ClassifyPoint(square / 6, square % 6);
        own[square].LoadPixels(Crop(capturePixels, p.x, p.y, 12, 12));
    }

    for (auto _ : state) {
        int matched = 0;
        for (int square = 0; square < kSquareCount; ++square) {
            const Point p = ClassifyPoint(square / 6, square % 6);
            for (const CExtBitmap& templ : others) {
                matched += templ.MatchAt(capture, p.x, p.y, 0xFFFFFF, 50);
            }
            matched += own[square].MatchAt(capture, p.x, p.y, 0xFFFFFF, 50);
        }
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * kSquareCount);
}
BENCHMARK(BM_MatchAtBoardRead)->Arg(1)->Arg(20)->ArgName("templates");

}  // namespace

BENCHMARK_MAIN();
