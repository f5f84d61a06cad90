// Prints how fast the auto-play worker ends after a stop request: median, 99th percentile and
// worst over many stops at random moments on the simulated desktop, and the presses that began
// after a request (there must be none).

#include <cstdio>
#include <cstdlib>

#include "tools/StopProbe.h"

int main(int argc, char** argv) {
    const int stops = argc > 1 ? std::atoi(argv[1]) : 1000;
    const StopFigures figures = ProbeStops(stops, 12);
    std::printf("stops: %d, games played meanwhile: %d\n", stops, figures.gamesPlayed);
    std::printf("worker end after the request (simulated ms): median %u, p99 %u, worst %u\n",
                figures.Median(), figures.P99(), figures.Worst());
    std::printf("presses begun after a request: %d\n", figures.pressesAfterRequest);
    return figures.pressesAfterRequest == 0 && figures.Worst() <= 100 ? 0 : 1;
}
