#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How long auto-play may run for each PlayTime setting (0 "never stop", then 1, 2, 4, 8 and 16
// hours and a day); nothing for 0 and for values outside the table.
std::optional<std::int64_t> PlayTimeLimitSeconds(int playTime);

// Elapsed seconds as a time of day, "HH:MM:SS", the hours taken modulo 24.
std::string FormatElapsed(std::int64_t seconds);
