#include <gtest/gtest.h>

#include "tools/SoakRun.h"

namespace {

// Short forms of the long runs (tools/soak_figures): auto-play for a few simulated minutes,
// quiet and with the game window moved, resized, covered, minimised, closed and opened anew, and
// the user's button held at random moments. Every press lands on the game, none while the user
// holds a button, and the statistics equal the game's own record.
TEST(SoakTest, AutoPlayKeepsItsRecordAndClicksOnlyTheGame) {
    for (const bool disturb : {false, true}) {
        SCOPED_TRACE(disturb);
        SoakOptions options;
        options.simulatedMs = 4 * 60'000;
        options.disturb = disturb;
        options.seed = 3;
        const SoakFigures f = RunSoak(options);
        EXPECT_GT(f.gamesFinished, 0);
        EXPECT_EQ(f.gamesCounted, f.gamesFinished);
        EXPECT_EQ(f.tokensCounted, f.tokensRecorded);
        EXPECT_GT(f.presses, 0);
        EXPECT_EQ(f.pressesOutsideTheGame, 0);
        EXPECT_EQ(f.pressesWhileUserHolds, 0);
        EXPECT_EQ(f.disturbances > 0, disturb);
        EXPECT_EQ(f.windowsReopened > 0, disturb);
    }
}

}  // namespace
