#include <algorithm>
#include <chrono>

#include "engine/Board.h"
#include "vision/MouseInput.h"

namespace {

// The longest stretch the worker sleeps without looking at the stop event.
constexpr int kStopCheckMs = 50;
// A period this long gets a second reading after the move, to keep the board view current.
constexpr int kLongCycleMs = 15000;
// The wait after an attempt that took longer than its period.
constexpr int kOverrunWaitMs = 200;

// The board whose worker runs on this thread, if any.
thread_local const Board* tWorkerOf = nullptr;

}  // namespace

void Board::StartWorker() {
    BringGameToFront();
    if (workerThread_.joinable() || halted_) {
        return;
    }
    stopEvent_.Reset();
    stopRequested_ = false;
    gameEnded = false;
    holdWatch.Reset();
    workerEnd_ = std::make_shared<WorkerEnd>();
    workerThread_ = std::thread([this, end = workerEnd_] {
        tWorkerOf = this;
        AutoPlayWorker();
        const std::lock_guard lock(end->mutex);
        end->done = true;
        end->ended.notify_all();
    });
}

// The worker is never ended forcibly: it might hold movesLock, which would then stay locked for
// good. It looks at the stop event at least every kStopCheckMs of its waits and is never longer
// away from it than one move, and from the request on it presses nothing, so joining returns
// soon. A worker stuck elsewhere (in a desktop call that does not return) is left running.
void Board::RequestStop() {
    const std::lock_guard lock(pressMutex_);
    stopRequested_ = true;
    stopEvent_.Set();
}

void Board::StopWorker(bool reset) {
    if (workerThread_.joinable()) {
        RequestStop();
        std::unique_lock lock(workerEnd_->mutex);
        const bool ended = workerEnd_->ended.wait_for(lock, std::chrono::milliseconds(kStopWaitMs),
                                                      [&] { return workerEnd_->done; });
        lock.unlock();
        if (ended) {
            workerThread_.join();
        } else {
            halted_ = true;
            workerThread_.detach();
        }
    }
    if (reset) {
        ResetTiming();
    }
}

bool Board::DetachedWorkerRunning() const {
    if (!halted_ || !workerEnd_) {
        return false;
    }
    const std::lock_guard lock(workerEnd_->mutex);
    return !workerEnd_->done;
}

bool Board::OnWorkerThread() const {
    return tWorkerOf == this;
}

void Board::SampleHold() {
    holdWatch.Sample(IsPrimaryButtonDown(platform_), platform_.input.CursorPosition(),
                     platform_.clock.TickCount());
}

bool Board::WaitForStop(int milliseconds) {
    int leftMs = milliseconds;
    for (;;) {
        if (stopEvent_.TryWait()) {
            return true;
        }
        SampleHold();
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
