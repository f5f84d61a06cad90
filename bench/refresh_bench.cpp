// Figures for one full refresh of the board on the simulated desktop, with the practice game a
// few picks in: the hint mode's whole tick and its parts (bench/BoardRefresh.h).
#include <benchmark/benchmark.h>

#include "bench/BoardRefresh.h"
#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeLayout.h"
#include "vision/LocatorState.h"

namespace {

constexpr int kPicksBeforeReading = 5;
constexpr int kLocatingPasses = 40;
constexpr int kPassStepMs = 500;

// The practice game in a browser in front at 100 %, with a few legal picks made, and a board
// that has located it.
struct BoardInGame {
    SimSystem system;
    SimBrowser& browser = SimBrowser::Open(system.desktop, {40, 30, 40 + 856, 30 + 691}, 7, 100);
    CTavrelBoard board{system.platform};

    BoardInGame() {
        ResetLocator();
        system.desktop.SetForeground(browser.Handle());
        practice::PracticeGame& game = browser.Game();
        for (int pick = 0; pick < kPicksBeforeReading; ++pick) {
            const practice::RowCol square = game.Rules().LegalPicks().front();
            const practice::Point top = practice::SquareTop(square.row, square.col);
            game.SecondaryClick({practice::kGameInPage.x + top.x,
                                 practice::kGameInPage.y + top.y + practice::kSquareHalfHeight});
        }
        board.EnsureGameWindow();
        for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
            board.screen.LocateGame();
            system.clock.Advance(kPassStepMs);
        }
    }
    ~BoardInGame() { ResetLocator(); }

    // False (with the benchmark skipped) when the picks did not all land on the board.
    bool MidGame(benchmark::State& state) {
        const practice::PracticeGame& game = browser.Game();
        if (game.Rules().State().picks != kPicksBeforeReading ||
            game.CurrentScreen() != practice::Screen::Board) {
            state.SkipWithError("the practice game is not on its board after the picks");
            return false;
        }
        return true;
    }
};

void BM_FullRefresh(benchmark::State& state) {
    BoardInGame game;
    if (game.MidGame(state)) {
        BenchFullRefresh(state, game.board);
    }
}
BENCHMARK(BM_FullRefresh);

void BM_RefreshBoard(benchmark::State& state) {
    BoardInGame game;
    if (game.MidGame(state)) {
        BenchRefreshBoard(state, game.board);
    }
}
BENCHMARK(BM_RefreshBoard);

void BM_ReadBoard(benchmark::State& state) {
    BoardInGame game;
    if (game.MidGame(state)) {
        BenchReadBoard(state, game.board);
    }
}
BENCHMARK(BM_ReadBoard);

void BM_FindBestMove(benchmark::State& state) {
    BoardInGame game;
    if (game.MidGame(state)) {
        BenchFindBestMove(state, game.board);
    }
}
BENCHMARK(BM_FindBestMove);

void BM_PressCheck(benchmark::State& state) {
    BoardInGame game;
    if (game.MidGame(state)) {
        BenchPressCheck(state, game.board);
    }
}
BENCHMARK(BM_PressCheck);

}  // namespace

BENCHMARK_MAIN();
