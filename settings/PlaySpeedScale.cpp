#include "settings/PlaySpeedScale.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "res/StringTable.h"
#include "settings/SettingsKeys.h"

int ReadPlaySpeedStepMs(const CConfig& config) {
    const int step = config.GetInt(kOptionsSection, kPlaySpeedMinKey, kPlaySpeedMinDefaultMs);
    return step > 0 ? step : kPlaySpeedMinDefaultMs;
}

int PlaySpeedPosition(int playSpeedMs, int stepMs) {
    assert(stepMs > 0);
    return playSpeedMs / stepMs;
}

int PlaySpeedForPosition(int position, int stepMs) {
    const std::int64_t speed = std::int64_t{position} * stepMs;
    return static_cast<int>(std::clamp<std::int64_t>(speed, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string PlaySpeedCaption(int position) {
    const std::string format = LoadString(IDS_PLAY_SPEED_FORMAT);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format.c_str(), position);
    return text.data();
}
