// Auto-play on the simulated desktop for a stretch of simulated time (8 hours unless given in
// minutes), quiet or with the game window disturbed at random moments (`disturb`), and prints
// the figures: games, statistics against the game's record, presses judged, resident size.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/SoakRun.h"

int main(int argc, char** argv) {
    SoakOptions options;
    const long minutes = argc > 1 ? std::atol(argv[1]) : 8 * 60;
    options.simulatedMs = static_cast<std::uint32_t>(minutes * 60'000);
    options.disturb = argc > 2 && std::strcmp(argv[2], "disturb") == 0;
    options.seed = argc > 3 ? static_cast<std::uint32_t>(std::atol(argv[3])) : 1;
    const SoakFigures f = RunSoak(options);
    std::printf("simulated %.2f h in %.1f s real%s, seed %u\n", f.simulatedMs / 3.6e6,
                static_cast<double>(f.realMs) / 1000, options.disturb ? ", disturbed" : "",
                options.seed);
    std::printf("games finished %d, counted %d; tokens recorded %lld, counted %lld\n",
                f.gamesFinished, f.gamesCounted, f.tokensRecorded, f.tokensCounted);
    std::printf("presses %d, outside the game %d, while the user holds %d; disturbances %d\n",
                f.presses, f.pressesOutsideTheGame, f.pressesWhileUserHolds, f.disturbances);
    std::printf("resident size: %ld kB after the first game, %ld kB at the end\n",
                f.residentKbAtStart, f.residentKbAtEnd);
    const bool sound = f.gamesFinished == f.gamesCounted && f.tokensRecorded == f.tokensCounted &&
                       f.pressesOutsideTheGame == 0 && f.pressesWhileUserHolds == 0;
    return sound ? 0 : 1;
}
