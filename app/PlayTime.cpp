#include "app/PlayTime.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::array<std::int64_t, 7> kLimits{0,         kHour,      2 * kHour, 4 * kHour,
                                              8 * kHour, 16 * kHour, 24 * kHour};

}  // namespace

std::optional<std::int64_t> PlayTimeLimitSeconds(int playTime) {
    if (playTime <= 0 || playTime >= static_cast<int>(kLimits.size())) {
        return std::nullopt;
    }
    return kLimits[static_cast<std::size_t>(playTime)];
}

std::string FormatElapsed(std::int64_t seconds) {
    // A wall clock set back shows no time rather than a negative one.
    const std::int64_t s = seconds < 0 ? 0 : seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / kHour % 24),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return text;
}
