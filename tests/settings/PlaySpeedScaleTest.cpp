#include "settings/PlaySpeedScale.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/settings/TempDir.h"

namespace {

TEST(PlaySpeedScale, StepIsReadAfreshHeldToItsRangeAndFallsBackTo500) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    EXPECT_EQ(ReadPlaySpeedStepMs(config), 500) << "no file";
    const struct {
        const char* value;
        int stepMs;
    } cases[] = {
        {"1000", 1000},        {"250", 250}, {"1", 1},      {"60000", 60000}, {"60001", 60000},
        {"2000000000", 60000}, {"0", 500},   {"-300", 500}, {"", 500},        {"abc", 500},
    };
    for (const auto& c : cases) {
        WriteFile(config.path,
                  std::string("[OPTIONS]\nPlaySpeed=1200\nPlaySpeedMin=") + c.value + "\n");
        EXPECT_EQ(ReadPlaySpeedStepMs(config), c.stepMs) << '"' << c.value << '"';
    }
}

TEST(PlaySpeedScale, SpeedToPositionAndBack) {
    const struct {
        int playSpeedMs;
        int stepMs;
        int position;
        int storedMs;  // what the position stands for
    } cases[] = {
        {1000, 500, 2, 1000},  // the defaults
        {1200, 500, 2, 1000},  // a speed between steps is stored rounded down
        {200, 500, 0, 0},      // below one step: the label shows 0
        {499, 500, 0, 0},      {5000, 500, 10, 5000},
        {7000, 500, 14, 7000},  // beyond the slider: the slider keeps itself in range
        {1000, 1000, 1, 1000}, {10000, 1000, 10, 10000},
        {1000, 1, 1000, 1000}, {-600, 500, -1, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playSpeedMs << " ms, step " << c.stepMs);
        EXPECT_EQ(PlaySpeedPosition(c.playSpeedMs, c.stepMs), c.position);
        EXPECT_EQ(PlaySpeedForPosition(c.position, c.stepMs), c.storedMs);
    }
}

TEST(PlaySpeedScale, SlowestPositionWithAHugeStepIsCapped) {
    const struct {
        int position;
        int stepMs;
        int speedMs;
    } cases[] = {
        {10, 500, 5000},
        {10, INT_MAX / 10, INT_MAX / 10 * 10},
        {10, INT_MAX / 10 + 1, INT_MAX},
        {10, INT_MAX, INT_MAX},
        {-10, INT_MAX, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaySpeedForPosition(c.position, c.stepMs), c.speedMs)
            << c.position << " x " << c.stepMs;
    }
}

TEST(PlaySpeedScale, CaptionShowsThePositionAfterSixSpaces) {
    const struct {
        int position;
        const char* caption;
    } cases[] = {{2, "Play Speed      2"}, {10, "Play Speed      10"}, {0, "Play Speed      0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlaySpeedCaption(c.position), c.caption);
    }
}

}  // namespace
