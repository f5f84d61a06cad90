#include "engine/HoldWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Look {
    std::uint32_t atMs;
    bool held;
    CursorPoint cursor;
};

// Looks at the button, as the worker's waits and the supervision step report them, and whether
// they show a hold of three seconds.
TEST(HoldWatch, OnlyAHoldSeenThroughoutCounts) {
    struct Case {
        const char* name;
        std::vector<Look> looks;
        bool heldStill;
    };
    const CursorPoint at{500, 400};
    const auto every50 = [&](std::uint32_t fromMs, std::uint32_t toMs, bool held,
                             CursorPoint cursor, std::vector<Look>& looks) {
        for (std::uint32_t t = fromMs; t <= toMs; t += 50) {
            looks.push_back({t, held, cursor});
        }
    };
    std::vector<Look> still;
    every50(0, 3000, true, at, still);
    std::vector<Look> short1;
    every50(0, 2950, true, at, short1);
    std::vector<Look> twoPresses;
    every50(0, 100, true, at, twoPresses);
    every50(150, 2900, false, at, twoPresses);
    every50(2950, 3200, true, at, twoPresses);
    std::vector<Look> withinSlack;
    every50(0, 1500, true, at, withinSlack);
    every50(1550, 3000, true, {at.x + 9, at.y + 12}, withinSlack);
    std::vector<Look> moved;
    every50(0, 1500, true, at, moved);
    every50(1550, 3000, true, {at.x + 12, at.y + 10}, moved);
    const Case cases[] = {
        {"held still for three seconds", still, true},
        {"held 2950 ms", short1, false},
        {"two short presses", twoPresses, false},
        {"two presses seen only by sparse looks",
         {{0, true, at}, {1000, true, at}, {2000, true, at}, {3000, true, at}},
         false},
        {"moved 15 pixels", withinSlack, true},
        {"moved more than 15 pixels", moved, false},
        {"let go at the end",
         [&] {
             std::vector<Look> looks = still;
             looks.push_back({3050, false, at});
             return looks;
         }(),
         false},
        {"a look every 250 ms",
         [&] {
             std::vector<Look> looks;
             for (std::uint32_t t = 0; t <= 3000; t += 250) {
                 looks.push_back({t, true, at});
             }
             return looks;
         }(),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldWatch watch;
        for (const Look& look : c.looks) {
            watch.Sample(look.held, look.cursor, look.atMs);
        }
        EXPECT_EQ(watch.HeldStill(), c.heldStill);
        watch.Reset();
        EXPECT_FALSE(watch.HeldStill());
    }
}

}  // namespace
