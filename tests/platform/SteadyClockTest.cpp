#include "platform/SteadyClock.h"

#include <gtest/gtest.h>

namespace {

TEST(SteadyClockTest, CountsTheTimeSlept) {
    SteadyClock clock;
    const std::uint32_t start = clock.TickCount();
    clock.Sleep(30);
    EXPECT_GE(static_cast<std::uint32_t>(clock.TickCount() - start), 30u);
}

}  // namespace
