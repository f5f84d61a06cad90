#pragma once

#include <optional>
#include <string_view>

// The values an integer setting may take. A number outside them, written by hand or by
// another program, is brought to the nearest end, so that nothing downstream computes with
// a value it was never meant to see (a play speed of two billion milliseconds overflows the
// auto-play period).
struct IntRange {
    int min;
    int max;
};

// The range of the integer key `key` in `section`, names matched without regard to case;
// nothing for a key that is not one of ours.
std::optional<IntRange> SettingRange(std::string_view section, std::string_view key);
