#include "app/PlayTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

TEST(PlayTimeTest, LimitForEachSetting) {
    const struct {
        int playTime;
        std::optional<std::int64_t> hours;
    } cases[] = {
        {-1, std::nullopt}, {0, std::nullopt}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 24},
        {7, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        const std::optional<std::int64_t> limit = PlayTimeLimitSeconds(c.playTime);
        ASSERT_EQ(limit.has_value(), c.hours.has_value());
        if (limit) {
            EXPECT_EQ(*limit, *c.hours * 3600);
        }
    }
}

TEST(PlayTimeTest, ElapsedTimeAsATimeOfDay) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},         {59, "00:00:59"},
                 {61, "00:01:01"},        {3599, "00:59:59"},
                 {3600 + 61, "01:01:01"}, {86399, "23:59:59"},
                 {86400, "00:00:00"},     {25 * 3600 + 180, "01:03:00"},
                 {-5, "00:00:00"},        {400 * 86400 + 7, "00:00:07"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatElapsed(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
