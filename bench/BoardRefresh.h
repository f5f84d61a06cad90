#pragma once

// The figures of one full refresh of a board that has located the game, on whichever desktop
// it runs: what the hint mode does on every tick (a locating pass, the capture and reading of
// the game rectangle, the search for the best square), and then its parts, so that the figures
// show where the time goes. Each skips with an error unless the locator tracks the game and the
// board reads a playing board with a move on it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/CTavrelBoard.h"
#include "platform/ScreenRect.h"
#include "vision/LocatorState.h"

// One tick in hint mode; false (with the benchmark skipped) when it did not read a playing
// board with a move on it, or when the locator is still searching the window rather than
// tracking the game.
inline bool RefreshesWithAMove(benchmark::State& state, CTavrelBoard& board) {
    board.playing = false;
    if (!board.PlayBestMove(true) || !board.boardVisible || board.moves.empty()) {
        state.SkipWithError("the board did not read a playing board with a move on it");
        return false;
    }
    if (!Locator().calibrated) {
        state.SkipWithError("the locator does not track the game");
        return false;
    }
    return true;
}

// The whole tick: the game window kept, a locating pass, the reading, the search.
inline void BenchFullRefresh(benchmark::State& state, CTavrelBoard& board) {
    if (!RefreshesWithAMove(state, board)) {
        return;
    }
    for (auto _ : state) {
        if (!board.PlayBestMove(true)) {
            state.SkipWithError("the board lost the game");
            break;
        }
    }
}

// A locating pass and the reading, without the search.
inline void BenchRefreshBoard(benchmark::State& state, CTavrelBoard& board) {
    if (!RefreshesWithAMove(state, board)) {
        return;
    }
    for (auto _ : state) {
        if (!board.RefreshBoard()) {
            state.SkipWithError("the board lost the game");
            break;
        }
    }
}

// The reading alone: the capture of the game rectangle, the screen check and the board read.
inline void BenchReadBoard(benchmark::State& state, CTavrelBoard& board) {
    if (!RefreshesWithAMove(state, board)) {
        return;
    }
    ScreenRect gameRect;
    board.GetGameRect(&gameRect);
    for (auto _ : state) {
        if (!board.ReadBoard(gameRect) || !board.boardVisible) {
            state.SkipWithError("the playing board was not seen");
            break;
        }
    }
}

// The search alone, on the board as last read.
inline void BenchFindBestMove(benchmark::State& state, CTavrelBoard& board) {
    if (!RefreshesWithAMove(state, board)) {
        return;
    }
    int row = -1;
    int col = -1;
    for (auto _ : state) {
        if (!board.FindBestMove(&row, &col)) {
            state.SkipWithError("no move was found");
            break;
        }
        benchmark::DoNotOptimize(row);
        benchmark::DoNotOptimize(col);
    }
}

// The check made right before every press that the game still shows where it was located (a
// capture of the mark at the origin and its comparison), beside the tick it guards: the
// counters give both times in microseconds and the check's share of a whole tick.
inline void BenchPressCheck(benchmark::State& state, CTavrelBoard& board) {
    if (!RefreshesWithAMove(state, board)) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    constexpr int kTicks = 50;
    const Clock::time_point ticksStart = Clock::now();
    for (int tick = 0; tick < kTicks; ++tick) {
        board.PlayBestMove(true);
    }
    const double tickUs =
        std::chrono::duration<double, std::micro>(Clock::now() - ticksStart).count() / kTicks;
    std::int64_t checks = 0;
    const Clock::time_point checksStart = Clock::now();
    for (auto _ : state) {
        if (!board.screen.GameStillInPlace()) {
            state.SkipWithError("the game was not seen in place");
            return;
        }
        ++checks;
    }
    const double checkUs =
        std::chrono::duration<double, std::micro>(Clock::now() - checksStart).count() /
        static_cast<double>(checks > 0 ? checks : 1);
    state.counters["check_us"] = checkUs;
    state.counters["tick_us"] = tickUs;
    state.counters["check/tick"] = checkUs / tickUs;
}
