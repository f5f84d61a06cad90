// Auto-play on the simulated desktop, quiet or with the game window disturbed at random moments,
// and prints the figures: games, statistics against the game's record, presses judged, resident
// size. Usage: soak_figures [--minutes M | --games N] [--disturb] [--seed S] [--every N]
// (8 hours of simulated play by default; --every prints the figures so far every N games).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/SoakRun.h"

namespace {

void Print(const SoakFigures& f) {
    std::printf("simulated %.2f h in %.1f s real\n", f.simulatedMs / 3.6e6,
                static_cast<double>(f.realMs) / 1000);
    std::printf("games finished %d, counted %d; tokens recorded %lld, counted %lld\n",
                f.gamesFinished, f.gamesCounted, f.tokensRecorded, f.tokensCounted);
    std::printf(
        "presses %d, outside the game %d, while the user holds %d; disturbances %d, "
        "windows reopened %d\n",
        f.presses, f.pressesOutsideTheGame, f.pressesWhileUserHolds, f.disturbances,
        f.windowsReopened);
    std::printf("resident size: %ld kB after the first game, %ld kB now\n", f.residentKbAtStart,
                f.residentKbAtEnd);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    options.simulatedMs = 8 * 3'600'000;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--disturb") == 0) {
            options.disturb = true;
        } else if (std::strcmp(argv[i], "--minutes") == 0 && hasValue) {
            options.simulatedMs = static_cast<std::uint32_t>(std::atol(argv[++i]) * 60'000);
        } else if (std::strcmp(argv[i], "--games") == 0 && hasValue) {
            options.games = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::atol(argv[++i]));
        } else if (std::strcmp(argv[i], "--every") == 0 && hasValue) {
            options.progressEveryGames = std::max(std::atoi(argv[++i]), 1);
            options.progress = [](const SoakFigures& f) {
                std::printf("-- so far:\n");
                Print(f);
            };
        } else {
            std::fprintf(stderr,
                         "usage: soak_figures [--minutes M | --games N] [--disturb] [--seed S] "
                         "[--every N]\n");
            return 2;
        }
    }
    std::printf("%s run, seed %u\n", options.disturb ? "disturbed" : "quiet", options.seed);
    const SoakFigures f = RunSoak(options);
    std::printf("-- end:\n");
    Print(f);
    const bool sound = f.gamesFinished == f.gamesCounted && f.tokensRecorded == f.tokensCounted &&
                       f.pressesOutsideTheGame == 0 && f.pressesWhileUserHolds == 0;
    return sound ? 0 : 1;
}
