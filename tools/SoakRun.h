#pragma once

#include <cstdint>
#include <string>

// Auto-play on the simulated desktop for a stretch of simulated time, with the board's worker
// playing game after game of the practice game. With `disturb`, the game window is moved,
// resized, covered and minimised at random moments, and the user now and then holds the primary
// button. Every press is judged as it arrives against the desktop as it is then.
struct SoakOptions {
    std::uint32_t simulatedMs = 0;
    bool disturb = false;
    std::uint32_t seed = 1;
};

struct SoakFigures {
    std::uint32_t simulatedMs = 0;
    long long realMs = 0;
    int gamesFinished = 0;  // the game's own record
    int gamesCounted = 0;   // the board's statistics
    long long tokensRecorded = 0;
    long long tokensCounted = 0;
    int presses = 0;
    int pressesOutsideTheGame = 0;
    int pressesWhileUserHolds = 0;
    int disturbances = 0;
    long residentKbAtStart = 0;  // after the first game
    long residentKbAtEnd = 0;
};

SoakFigures RunSoak(const SoakOptions& options);
