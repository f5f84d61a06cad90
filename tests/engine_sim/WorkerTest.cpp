#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine_sim/SimBoardFixture.h"
#include "tools/WaitUntil.h"

namespace {

class WorkerTest : public SimBoardFixture {
  protected:
    // Waits until the worker has finished `iterations` iterations. The real-time limit only
    // keeps a broken worker from hanging the test.
    bool WaitForProgress(long iterations) {
        return WaitUntil([&] { return board_.progressCount >= iterations; }, 120000, 1);
    }
};

// One attempt every 2 x movePeriod ms of the platform clock, and a stop request is answered
// within the 3000 ms limit however long the worker's waits are.
TEST_F(WorkerTest, PacedByThePeriodAndStoppedWithinTheLimit) {
    for (int movePeriodMs : {500, 7500}) {
        SCOPED_TRACE(movePeriodMs);
        board_.movePeriod = movePeriodMs;
        const std::uint32_t startedAt = sim_.clock.TickCount();
        board_.StartWorker();
        ASSERT_TRUE(WaitForProgress(4));

        const std::uint32_t requestedAt = sim_.clock.TickCount();
        board_.StopWorker(false);
        const std::uint32_t endedAt = sim_.clock.TickCount();
        EXPECT_FALSE(board_.WorkerRunning());
        EXPECT_LE(endedAt - requestedAt, 3000U);
        const int cycleMs = 2 * movePeriodMs;
        EXPECT_NEAR(static_cast<double>(endedAt - startedAt),
                    static_cast<double>(board_.progressCount) * cycleMs, cycleMs);

        // Nothing runs any more: the simulated time stands still.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(sim_.clock.TickCount(), endedAt);
        board_.StopWorker(true);
        EXPECT_EQ(board_.progressCount, 0);
        EXPECT_EQ(board_.nextDelay, 0);
    }
}

// A stop right after the start ends the worker at its first look at the stop event, and a new
// worker can be started afterwards.
TEST_F(WorkerTest, StopRightAfterStartAndStartAgain) {
    board_.StartWorker();
    board_.StopWorker(true);
    EXPECT_FALSE(board_.WorkerRunning());
    EXPECT_EQ(board_.progressCount, 0);

    board_.StartWorker();
    ASSERT_TRUE(WaitForProgress(1));
    board_.StopWorker(true);
    EXPECT_FALSE(board_.WorkerRunning());
    EXPECT_GT(game_.Rules().State().picks, 0);
}

}  // namespace
