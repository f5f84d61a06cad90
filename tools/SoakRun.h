#pragma once

#include <cstdint>
#include <functional>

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
    int windowsReopened = 0;
    long residentKbAtStart = 0;  // after the first game
    long residentKbAtEnd = 0;
};

// Auto-play on the simulated desktop for a stretch of simulated time or a number of games, with
// the board's worker playing game after game of the practice game. With `disturb`, the game
// window is moved, resized, covered, minimised, or closed and later opened anew (a new window of
// the game) at random moments, and the user now and then holds the primary button. Every press
// is judged as it arrives against the desktop as it is then.
struct SoakOptions {
    std::uint32_t simulatedMs = 0;
    // When not 0 the run ends after this many finished games instead.
    int games = 0;
    bool disturb = false;
    std::uint32_t seed = 1;
    // When set, called with the figures so far after every `progressEveryGames` finished games
    // (the last game may not be counted yet).
    std::function<void(const SoakFigures&)> progress;
    int progressEveryGames = 100;
};

SoakFigures RunSoak(const SoakOptions& options);
