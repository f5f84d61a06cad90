#include "tools/StopProbe.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr int kMaxRealDelayUs = 100000;

int ButtonPresses(const std::vector<MouseRecord>& records, std::size_t from) {
    int presses = 0;
    for (std::size_t i = from; i < records.size(); ++i) {
        const std::uint32_t flags = records[i].flags;
        presses += (flags & (kMouseLeftDown | kMouseRightDown | kMouseMiddleDown)) != 0 ? 1 : 0;
    }
    return presses;
}

}  // namespace

std::uint32_t StopFigures::Median() const {
    return latenciesMs.empty() ? 0 : latenciesMs[latenciesMs.size() / 2];
}

std::uint32_t StopFigures::P99() const {
    return latenciesMs.empty() ? 0 : latenciesMs[latenciesMs.size() * 99 / 100];
}

std::uint32_t StopFigures::Worst() const {
    return latenciesMs.empty() ? 0 : latenciesMs.back();
}

StopFigures ProbeStops(int stops, std::uint32_t seed) {
    ResetLocator();
    SimSystem sim;
    SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 40 + 856, 30 + 691}, seed, 100);
    sim.desktop.SetForeground(browser.Handle());
    StopFigures figures;
    {
        CTavrelBoard board(sim.platform);
        board.autoPlay = 1;
        board.movePeriod = 250;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> delayUs(0, kMaxRealDelayUs);
        for (int stop = 0; stop < stops; ++stop) {
            board.StartWorker();
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
            // A press under way when the request comes has ended by the time RequestStop
            // returns, and none begins after it: every record from then on is a fault, and the
            // wait is measured from then. The desktop's lock is not held across the request,
            // which waits for a press that needs the desktop itself.
            board.RequestStop();
            std::uint32_t requestedAt = 0;
            std::size_t recordsAtRequest = 0;
            {
                const auto lock = sim.Lock();
                requestedAt = sim.clock.TickCount();
                recordsAtRequest = sim.input.MouseRecords().size();
            }
            board.StopWorker(false);
            figures.latenciesMs.push_back(sim.clock.TickCount() - requestedAt);
            figures.pressesAfterRequest +=
                ButtonPresses(sim.input.MouseRecords(), recordsAtRequest);
            sim.input.ClearRecords();
        }
        figures.gamesPlayed = browser.Game().GameNumber() - 1;
    }
    std::ranges::sort(figures.latenciesMs);
    ResetLocator();
    SetSnapshot({});
    return figures;
}
