#pragma once

#include <cstdint>
#include <vector>

// Stops of the auto-play worker at random moments, on the simulated desktop with the practice
// game: for each stop, how long after the request (simulated milliseconds) the worker ended,
// which bounds its last input event, and how many presses began after the request.
struct StopFigures {
    std::vector<std::uint32_t> latenciesMs;  // sorted
    int pressesAfterRequest = 0;
    int gamesPlayed = 0;

    std::uint32_t Median() const;
    std::uint32_t P99() const;
    std::uint32_t Worst() const;
};

StopFigures ProbeStops(int stops, std::uint32_t seed);
