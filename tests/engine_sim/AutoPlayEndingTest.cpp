// Every way auto-play ends runs the same Stop step and leaves the controller monitoring.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "app/ControllerIds.h"
#include "app/PlayTime.h"
#include "engine/HoldWatch.h"
#include "tests/engine_sim/ControllerFixture.h"

namespace {

constexpr std::uint32_t kPlayBeforeMs = 4000;

enum class Ending { StopCommand, GameOverWithoutPlayAgain, Minimised, Hidden, Closed };

struct EndingCase {
    Ending ending;
    const char* name;
};

class AutoPlayEnding : public ControllerFixture, public testing::WithParamInterface<EndingCase> {};

TEST_P(AutoPlayEnding, LeavesTheControllerMonitoring) {
    const Ending ending = GetParam().ending;
    if (ending == Ending::GameOverWithoutPlayAgain) {
        board_.alwaysPlayAgain = 0;
    }
    StartAutoPlay();
    EXPECT_FALSE(dialog_.buttonsEnabled[kShowHintButton]);
    EXPECT_FALSE(dialog_.buttonsEnabled[kPlayHintButton]);
    EXPECT_EQ(dialog_.startStopCaption, "Stop");
    EXPECT_EQ(dialog_.lines[1], "00:00:00");
    ASSERT_FALSE(RunUntilStopped(kPlayBeforeMs)) << "auto-play ended by itself";
    const int picksBefore = [&] {
        std::lock_guard lock(sim_.mutex);
        return game_.Rules().State().picks;
    }();
    EXPECT_GT(picksBefore, 0);

    const std::size_t mark = dialog_.statusHistory.size();
    const WindowHandle browser = browser_.Handle();
    const auto changeBrowser = [&](const std::function<void(SimWindow&)>& change) {
        dialog_.Command([&] {
            std::lock_guard lock(sim_.mutex);
            change(*sim_.desktop.Find(browser));
        });
    };
    switch (ending) {
        case Ending::StopCommand: {
            const std::uint32_t requestedAt = sim_.clock.TickCount();
            StopCommand();
            EXPECT_LE(sim_.clock.TickCount() - requestedAt, 3000U);
            EXPECT_EQ(dialog_.lines[0], "Monitoring game");
            break;
        }
        case Ending::GameOverWithoutPlayAgain:
            // A whole game takes well under ten minutes.
            ASSERT_TRUE(RunUntilStopped(600'000));
            {
                std::lock_guard lock(sim_.mutex);
                EXPECT_EQ(game_.Results().size(), 1U);
            }
            EXPECT_FALSE(board_.gameEnded);
            break;
        case Ending::Minimised:
            changeBrowser([](SimWindow& window) { window.SetMinimised(true); });
            break;
        case Ending::Hidden:
            changeBrowser([](SimWindow& window) { window.SetVisible(false); });
            break;
        case Ending::Closed:
            dialog_.Command([&] {
                std::lock_guard lock(sim_.mutex);
                sim_.desktop.Close(browser);
            });
            break;
    }
    // The stop comes at the supervision step after the worker's next iteration. A game whose
    // window is gone is not said to be monitored.
    EXPECT_TRUE(RunUntilStopped(3000));
    ExpectMonitoringState(mark, ending == Ending::Closed ? "Game Not Found" : "Monitoring game");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, AutoPlayEnding,
    testing::Values(EndingCase{Ending::StopCommand, "StopCommand"},
                    EndingCase{Ending::GameOverWithoutPlayAgain, "GameOverWithoutPlayAgain"},
                    EndingCase{Ending::Minimised, "Minimised"},
                    EndingCase{Ending::Hidden, "Hidden"}, EndingCase{Ending::Closed, "Closed"}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// The user holds the primary button from a moment on; how they move the cursor meanwhile.
struct HoldCase {
    const char* name;
    // Every two seconds of holding the cursor jumps this far to the right, at most `jumps`
    // times.
    int jumpPixels;
    int jumps;
    // The button is held for one second of every three only.
    bool letsGo;
    bool stops;
};

class UserInterrupt : public ControllerFixture, public testing::WithParamInterface<HoldCase> {};

// Only a button held still for three seconds ends auto-play: a cursor that moves more than 15
// pixels, or a button let go, starts the three seconds again.
TEST_P(UserInterrupt, NeedsTheButtonHeldStillForThreeSeconds) {
    const HoldCase hold = GetParam();
    const CursorPoint base{700, 500};
    const std::uint32_t holdFrom = sim_.clock.TickCount() + kPlayBeforeMs;
    dialog_.OnTimePassed([=, this] {
        const auto since = static_cast<std::int32_t>(sim_.clock.TickCount() - holdFrom);
        if (since < 0) {
            return;
        }
        const bool held = !hold.letsGo || since % 3000 < 1000;
        sim_.input.HoldPrimaryButton(held);
        if (held) {
            const int jumps = std::min(since / 2000, hold.jumps);
            sim_.input.PlaceCursor({base.x + jumps * hold.jumpPixels, base.y});
        }
    });
    StartAutoPlay();
    const std::size_t mark = dialog_.statusHistory.size();
    const bool stopped = RunUntilStopped(kPlayBeforeMs + 15000);
    EXPECT_EQ(stopped, hold.stops);
    if (hold.stops) {
        // Three seconds from the first supervision step that saw the button held, looked at by
        // a later step; the steps look once per worker iteration.
        const std::uint32_t heldMs = sim_.clock.TickCount() - holdFrom;
        EXPECT_GE(heldMs, 3000U);
        EXPECT_LE(heldMs, 6000U);
        ExpectMonitoringState(mark);
    } else {
        StopCommand();
        ExpectMonitoringState(mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Holds, UserInterrupt,
                         testing::Values(HoldCase{"Still", 0, 0, false, true},
                                         HoldCase{"Moves15Pixels", 15, 1, false, true},
                                         HoldCase{"Jumps16Pixels", 16, 100, false, false},
                                         HoldCase{"LetsGoBetween", 0, 0, true, false}),
                         [](const testing::TestParamInfo<HoldCase>& info) {
                             return std::string(info.param.name);
                         });

// The user presses the primary button near one place, each press from the moment the worker
// has ended an iteration, so that the supervision step after it sees the button down.
struct PressCase {
    const char* name;
    int presses;
    // How long each press lasts; 0 holds the button until auto-play ends (or 10 s).
    std::uint32_t pressMs;
};

class UserPresses : public ControllerFixture, public testing::WithParamInterface<PressCase> {};

// With a slow play speed the worker's iterations, and the supervision steps that follow them,
// are more than three seconds apart: brief presses seen by two steps in a row are still brief
// presses, and play goes on. A button held for three seconds ends it.
TEST_P(UserPresses, OnlyAHoldOfThreeSecondsEndsAutoPlay) {
    const PressCase c = GetParam();
    options_.PlaySpeed = 1600;
    constexpr std::uint32_t kHoldUntilStopMs = 10'000;
    StartAutoPlay();
    const std::size_t mark = dialog_.statusHistory.size();
    ASSERT_FALSE(RunUntilStopped(kPlayBeforeMs)) << "auto-play ended by itself";
    const auto press = [&](bool held, CursorPoint at) {
        std::lock_guard lock(sim_.mutex);
        sim_.input.PlaceCursor(at);
        sim_.input.HoldPrimaryButton(held);
    };
    std::uint32_t firstPressAt = 0;
    for (int i = 0; i < c.presses; ++i) {
        ASSERT_TRUE(dialog_.RunFor(10'000, [&] { return board_.progressCount > 0; }));
        if (i == 0) {
            firstPressAt = sim_.clock.TickCount();
        }
        const CursorPoint at{700 + 4 * i, 500 + 3 * i};
        press(true, at);
        const bool stopped = RunUntilStopped(c.pressMs == 0 ? kHoldUntilStopMs : c.pressMs);
        press(false, at);
        if (stopped) {
            break;
        }
    }
    const std::size_t inputsAfterPresses = [&] {
        std::lock_guard lock(sim_.mutex);
        return game_.Inputs().size();
    }();
    if (c.pressMs == 0) {
        ASSERT_FALSE(controller_.Running());
        const std::uint32_t heldMs = sim_.clock.TickCount() - firstPressAt;
        EXPECT_GE(heldMs, HoldWatch::kHoldMs);
        // The first supervision step after three seconds, one worker iteration at most.
        EXPECT_LE(heldMs, HoldWatch::kHoldMs + 2 * 1600 + 500);
        ExpectMonitoringState(mark);
        return;
    }
    ASSERT_FALSE(RunUntilStopped(8000)) << "auto-play ended after brief presses";
    {
        std::lock_guard lock(sim_.mutex);
        EXPECT_GT(game_.Inputs().size(), inputsAfterPresses) << "the game saw no more clicks";
    }
    StopCommand();
    ExpectMonitoringState(mark);
}

INSTANTIATE_TEST_SUITE_P(Presses, UserPresses,
                         testing::Values(PressCase{"TwoBrief", 2, 300},
                                         PressCase{"FourBrief", 4, 300},
                                         PressCase{"HeldThreeSeconds", 1, 0}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return std::string(info.param.name);
                         });

class PlayTimeLimit : public ControllerFixture,
                      public testing::WithParamInterface<std::pair<int, std::uint32_t>> {};

// Hours pass in steps of ten seconds up to the last few seconds before the moment to look at,
// which pass at the timers' own pace. The worker plays one move in twenty minutes.
constexpr std::uint32_t kCoarseStepMs = 10'000;
constexpr std::uint32_t kPreciseMs = 5'000;

// Auto-play ends once the chosen play time has passed, at the elapsed-time step that sees it.
TEST_P(PlayTimeLimit, EndsAutoPlayWhenTheTimeHasPassed) {
    const auto [playTime, hours] = GetParam();
    options_.PlayTime = playTime;
    options_.PlaySpeed = 600'000;
    const std::uint32_t limitMs = hours * 3'600'000U;
    StartAutoPlayOnAWholeSecond();
    const std::uint32_t startedAt = dialog_.armings[kElapsedTimer].back();
    const std::size_t mark = dialog_.statusHistory.size();
    ASSERT_FALSE(RunUntilStopped(limitMs - kPreciseMs, kCoarseStepMs));
    ASSERT_FALSE(RunUntilStopped(kPreciseMs - 1500));
    EXPECT_TRUE(RunUntilStopped(3000));
    const std::uint32_t ranMs = sim_.clock.TickCount() - startedAt;
    EXPECT_GE(ranMs, limitMs);
    EXPECT_LE(ranMs, limitMs + 1000);
    ExpectMonitoringState(mark);
}

INSTANTIATE_TEST_SUITE_P(EveryLimit, PlayTimeLimit,
                         testing::Values(std::pair{1, 1U}, std::pair{2, 2U}, std::pair{3, 4U},
                                         std::pair{4, 8U}, std::pair{5, 16U}, std::pair{6, 24U}));

// "Never stop", and a value outside the table, set no limit; the time line keeps counting, its
// hours taken modulo 24.
TEST_F(ControllerFixture, NoPlayTimeLimit) {
    struct Case {
        int playTime;
        std::uint32_t runMs;
        const char* hoursAndMinutes;
    };
    for (const Case c :
         {Case{0, (25 * 60 + 3) * 60'000U + 500, "01:03"}, Case{7, 61 * 60'000U + 500, "01:01"}}) {
        SCOPED_TRACE(c.playTime);
        options_.PlayTime = c.playTime;
        options_.PlaySpeed = 600'000;
        StartAutoPlayOnAWholeSecond();
        const std::uint32_t startedAt = dialog_.armings[kElapsedTimer].back();
        EXPECT_FALSE(RunUntilStopped(c.runMs - kPreciseMs, kCoarseStepMs));
        EXPECT_FALSE(RunUntilStopped(c.runMs - (sim_.clock.TickCount() - startedAt)));
        const std::uint32_t shownAt = dialog_.firings[kElapsedTimer].back();
        EXPECT_EQ(dialog_.lines[1], FormatElapsed((shownAt - startedAt) / 1000));
        EXPECT_EQ(dialog_.lines[1].substr(0, 5), c.hoursAndMinutes);
        StopCommand();
        ExpectMonitoringState(0);
    }
}

}  // namespace
