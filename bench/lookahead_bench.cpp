// Plays the same seeded practice games with the move search and with the deeper look-ahead at
// its default depth (or the depth given as the first argument), each move within the
// look-ahead's time budget, and prints for each the mean result, the share of cleared boards
// and the time a move took (median and 99th percentile), both as the processor time of the
// searching thread and as the time on the clock, which on a busy machine also holds the waits
// for a free core. The last line compares the two: "ratio R p99_ms T", R being the
// look-ahead's mean result over the move search's and T the 99th percentile of the
// look-ahead's processor time per move in milliseconds.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "engine/DealWatch.h"
#include "engine/LookAheadSearch.h"
#include "engine/MoveSearch.h"
#include "engine/SearchBudget.h"
#include "engine/TileOdds.h"
#include "practice/PracticeRules.h"
#include "tools/PracticePlayers.h"

namespace {

constexpr int kGames = 1000;
// The reactor setting's default: reactors may rescue a player who is stuck.
constexpr int kUseActiveReactorOnly = 0;

struct Figures {
    double meanResult = 0;
    double clearedShare = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double clockMedianMs = 0;
    double clockP99Ms = 0;
    int refused = 0;
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Chooses a square on the reading of a position; none lets the first legal square be taken.
using Chooser = std::function<std::optional<practice::RowCol>(const BoardState&)>;

double Percentile(std::vector<double>& values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

Figures Play(const Chooser& choose) {
    long long resultSum = 0;
    int cleared = 0;
    int refused = 0;
    std::vector<double> moveMs;
    std::vector<double> clockMs;
    for (int seed = 1; seed <= kGames; ++seed) {
        practice::PracticeRules rules(static_cast<std::uint32_t>(seed));
        while (!rules.IsOver()) {
            const BoardState board = players::ToBoardState(rules.State());
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            std::optional<practice::RowCol> choice = choose(board);
            moveMs.push_back(ThreadCpuMs() - cpuStart);
            clockMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            if (choice && !rules.Pick(choice->row, choice->col)) {
                ++refused;
                choice.reset();
            }
            if (!choice) {
                const practice::RowCol first = rules.LegalPicks().front();
                rules.Pick(first.row, first.col);
            }
        }
        resultSum += rules.State().score;
        cleared += rules.State().ending == practice::Ending::BoardCleared ? 1 : 0;
    }
    return {static_cast<double>(resultSum) / kGames,
            static_cast<double>(cleared) / kGames,
            Percentile(moveMs, 0.5),
            Percentile(moveMs, 0.99),
            Percentile(clockMs, 0.5),
            Percentile(clockMs, 0.99),
            refused};
}

void Print(const char* name, const Figures& f) {
    std::printf("%-14s %8.2f %8.1f %% %10.4f %10.4f %10.4f %10.4f %8d\n", name, f.meanResult,
                100 * f.clearedShare, f.medianMs, f.p99Ms, f.clockMedianMs, f.clockP99Ms,
                f.refused);
}

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc > 1 ? std::atoi(argv[1]) : kDefaultLookAhead;
    std::printf("%d games each, seeds 1-%d; look-ahead depth %d, budget %lld us per move\n\n",
                kGames, kGames, depth, static_cast<long long>(kLookAheadBudget.count()));
    std::printf("%-14s %8s %10s %10s %10s %10s %10s %8s\n", "", "", "", "processor", "time",
                "clock", "time", "");
    std::printf("%-14s %8s %10s %10s %10s %10s %10s %8s\n", "player", "result", "cleared",
                "median ms", "p99 ms", "median ms", "p99 ms", "refused");

    const Figures plain = Play([](const BoardState& board) -> std::optional<practice::RowCol> {
        int row = 0;
        int col = 0;
        if (!FindBestMove(board, kUseActiveReactorOnly, &row, &col)) {
            return std::nullopt;
        }
        return practice::RowCol{row, col};
    });
    Print("move search", plain);

    // The odds are learned over the games as they are played, from an even spread.
    TileOdds odds;
    DealWatch watch;
    LookAheadSearch search;
    const Figures deeper = Play([&](const BoardState& board) -> std::optional<practice::RowCol> {
        DeadlineBudget budget(kLookAheadBudget);
        watch.Notice(board, odds);
        int row = 0;
        int col = 0;
        if (!search.FindMove(board, kUseActiveReactorOnly, depth, odds, budget, &row, &col)) {
            return std::nullopt;
        }
        return practice::RowCol{row, col};
    });
    Print("look-ahead", deeper);

    std::printf("\nratio %.3f p99_ms %.3f\n", deeper.meanResult / plain.meanResult, deeper.p99Ms);
    return plain.refused + deeper.refused == 0 ? 0 : 1;
}
