#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/engine_sim/HookedWindows.h"
#include "tests/engine_sim/SimBoardFixture.h"
#include "tools/StopProbe.h"

namespace {

// Stops at random moments: no press begins after the request, and the worker, whatever it was
// doing, ends within 100 simulated milliseconds.
TEST(StopTest, NothingIsPressedAfterTheRequestAndTheWorkerEndsSoon) {
    const StopFigures figures = ProbeStops(100, 5);
    EXPECT_EQ(figures.pressesAfterRequest, 0);
    EXPECT_LE(figures.Worst(), 100U);
}

// A worker stuck in a desktop call is left running after the 3-second wait; the board is
// halted, and the worker presses nothing once the call returns.
class StuckWorkerTest : public SimBoardFixture {};

TEST_F(StuckWorkerTest, IsLeftRunningAndNeverPressesAgain) {
    HookedWindows hooked{sim_.platform.windows};
    Platform platform{hooked, sim_.platform.screen, sim_.platform.input, sim_.platform.clock};
    std::mutex mutex;
    std::condition_variable changed;
    bool stuck = false;
    bool released = false;
    const std::thread::id testThread = std::this_thread::get_id();
    hooked.onRaise = [&] {
        if (std::this_thread::get_id() == testThread) {
            return;
        }
        std::unique_lock lock(mutex);
        stuck = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    };
    {
        CTavrelBoard board(platform);
        board.autoPlay = 1;
        board.StartWorker();
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stuck; });
        }
        sim_.input.ClearRecords();
        const auto before = std::chrono::steady_clock::now();
        board.StopWorker(false);
        const auto waited = std::chrono::steady_clock::now() - before;
        EXPECT_GE(waited, std::chrono::milliseconds(Board::kStopWaitMs));
        EXPECT_LT(waited, std::chrono::milliseconds(Board::kStopWaitMs + 1000));
        EXPECT_TRUE(board.Halted());
        EXPECT_FALSE(board.WorkerRunning());

        {
            std::unique_lock lock(mutex);
            released = true;
            changed.notify_all();
        }
        while (board.DetachedWorkerRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        board.playing = true;
        EXPECT_FALSE(board.PlayBestMove(true));
        for (const MouseRecord& record : sim_.input.MouseRecords()) {
            EXPECT_EQ(record.flags & ~(kMouseMove | kMouseAbsolute), 0U);
        }
    }
}

}  // namespace
