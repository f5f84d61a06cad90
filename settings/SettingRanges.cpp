#include "settings/SettingRanges.h"

#include <algorithm>

#include "settings/SettingsKeys.h"

namespace {

struct KeyRange {
    std::string_view section;
    std::string_view key;
    IntRange range;
};

constexpr IntRange kSwitch{0, 1};

// The longest play speed is ten steps of the longest slider step, the slider's own ceiling.
constexpr int kPlaySpeedMinMaxMs = 60'000;
constexpr int kPlaySpeedMaxMs = 10 * kPlaySpeedMinMaxMs;

constexpr KeyRange kRanges[] = {
    // Carried and written back only; a look-ahead depth would never be large.
    {kOptionsSection, "nPredict", {0, 100}},
    {kOptionsSection, "bUseReactor", kSwitch},
    {kOptionsSection, "bTreasureChests", kSwitch},
    {kOptionsSection, "bSaveGoldCards", kSwitch},
    {kOptionsSection, "AlwaysOnTop", kSwitch},
    {kOptionsSection, "AlwaysHint", kSwitch},
    {kOptionsSection, "MinimizeToTray", kSwitch},
    {kOptionsSection, "AlwaysPlayAgain", kSwitch},
    // None, then one, two, four, eight, sixteen hours and one day.
    {kOptionsSection, "PlayTime", {0, 6}},
    {kOptionsSection, "PlaySoundStartup2", kSwitch},
    // Values below the 200 ms floor stay as written; the floor is applied when the options are.
    {kOptionsSection, "PlaySpeed", {0, kPlaySpeedMaxMs}},
    {kOptionsSection, "WildBingosOnly", kSwitch},
    {kOptionsSection, "UseWildCard", kSwitch},
    // Zero or less stands for the default step, which the reader of the key puts in its place.
    {kOptionsSection, kPlaySpeedMinKey, {0, kPlaySpeedMinMaxMs}},
};

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<IntRange> SettingRange(std::string_view section, std::string_view key) {
    for (const KeyRange& entry : kRanges) {
        if (SameName(entry.section, section) && SameName(entry.key, key)) {
            return entry.range;
        }
    }
    return std::nullopt;
}
