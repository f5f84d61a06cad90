#include "practice/ScreenFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

using practice::Screen;
using practice::ScreenStep;

bool IsOneOf(Screen screen, const auto& screens) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

TEST(PracticeScreenFlowTest, EveryGameEndsWithTheSameStepsThenTwoToFourShortScreens) {
    std::set<Screen> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const std::vector<ScreenStep> steps = practice::ScreensAfterGame(seed);
        ASSERT_GE(steps.size(), 6u);
        ASSERT_LE(steps.size(), 8u);
        EXPECT_TRUE(IsOneOf(steps[0].screen, practice::kEndOfGameScreens));
        EXPECT_EQ(steps[0].durationMs, 3000);
        EXPECT_EQ(steps[1], (ScreenStep{Screen::Results, 2000}));
        EXPECT_EQ(steps[2], (ScreenStep{Screen::ScorePanel, 0}));
        EXPECT_EQ(steps[3], (ScreenStep{Screen::PlayAgain, 0}));
        std::set<Screen> intermediates;
        for (std::size_t i = 4; i < steps.size(); ++i) {
            EXPECT_TRUE(IsOneOf(steps[i].screen, practice::kIntermediateScreens));
            EXPECT_GE(steps[i].durationMs, 900);
            EXPECT_LE(steps[i].durationMs, 1100);
            intermediates.insert(steps[i].screen);
        }
        EXPECT_EQ(intermediates.size(), steps.size() - 4) << "a screen repeats, seed " << seed;
        for (const ScreenStep& step : steps) {
            seen.insert(step.screen);
        }
    }
    // Every screen but the board shows up somewhere.
    EXPECT_EQ(seen.size(),
              practice::kEndOfGameScreens.size() + practice::kIntermediateScreens.size() + 3);
}

}  // namespace
