#include <algorithm>

#include "engine/Board.h"

namespace {

// The longest stretch the worker sleeps without looking at the stop event.
constexpr int kStopCheckMs = 50;
// A period this long gets a second reading after the move, to keep the board view current.
constexpr int kLongCycleMs = 15000;
// The wait after an attempt that took longer than its period.
constexpr int kOverrunWaitMs = 200;

}  // namespace

void Board::StartWorker() {
    BringGameToFront();
    if (workerThread_.joinable()) {
        return;
    }
    stopEvent_.Reset();
    gameEnded = false;
    workerThread_ = std::thread([this] { AutoPlayWorker(); });
}

// The worker is never ended forcibly: it might hold movesLock, which would then stay locked for
// good. It looks at the stop event at least every kStopCheckMs of its waits and is never longer
// away from it than one move, so joining returns soon.
void Board::StopWorker(bool reset) {
    if (workerThread_.joinable()) {
        stopEvent_.Set();
        workerThread_.join();
    }
    if (reset) {
        ResetTiming();
    }
}

bool Board::WaitForStop(int milliseconds) {
    int leftMs = milliseconds;
    for (;;) {
        if (stopEvent_.TryWait()) {
            return true;
        }
        if (leftMs <= 0) {
            return false;
        }
        const int sliceMs = std::min(leftMs, kStopCheckMs);
        platform_.clock.Sleep(static_cast<std::uint32_t>(sliceMs));
        leftMs -= sliceMs;
    }
}

void Board::AutoPlayWorker() {
    try {
        ResetBoard();
        int waitMs = 0;
        while (!WaitForStop(waitMs)) {
            const std::uint32_t iterationStart = platform_.clock.TickCount();
            const int cycleMs = 2 * movePeriod;
            playing = true;
            PlayBestMove(true);
            if (WaitForStop(nextDelay)) {
                return;
            }
            if (cycleMs >= kLongCycleMs) {
                RefreshBoard();
            }
            ++progressCount;
            const auto elapsedMs = static_cast<int>(platform_.clock.TickCount() - iterationStart);
            waitMs = cycleMs - elapsedMs;
            if (waitMs <= 0) {
                waitMs = kOverrunWaitMs;
            }
        }
    } catch (...) {
        // An error ends the worker; the supervisor sees no more progress.
    }
}
