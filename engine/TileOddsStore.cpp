#include "engine/TileOddsStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/SettingsKeys.h"

namespace {

// A kind's counts are kept only once it has been seen on a board.
std::string SeenKey(int kind) {
    return "Seen" + std::to_string(kind);
}
std::string EvenKey(int kind) {
    return "Even" + std::to_string(kind);
}

double ReadCount(const SettingsSnapshot& settings, std::string_view key) {
    const std::string text = settings.GetString(kTileOddsSection, key, "0");
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value) && value > 0 ? value : 0;
}

std::string CountText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

TileOdds::Counts LoadTileOdds(const CConfig& config) {
    // One read of the file for all the counts.
    const SettingsSnapshot settings = config.Read();
    TileOdds::Counts counts;
    counts.dealt = ReadCount(settings, "Dealt");
    counts.wild = ReadCount(settings, "Wild");
    for (int kind = 0; kind < TileOdds::kKindLimit; ++kind) {
        if (TileOdds::IsPlainKind(kind)) {
            counts.seen[kind] = ReadCount(settings, SeenKey(kind));
            counts.expected[kind] = ReadCount(settings, EvenKey(kind));
        }
    }
    return counts;
}

bool SaveTileOdds(const CConfig& config, const TileOdds::Counts& counts) {
    IniFile::Entries entries{{"Dealt", CountText(counts.dealt)}, {"Wild", CountText(counts.wild)}};
    for (int kind = 0; kind < TileOdds::kKindLimit; ++kind) {
        if (counts.expected[kind] > 0) {
            entries.emplace_back(SeenKey(kind), CountText(counts.seen[kind]));
            entries.emplace_back(EvenKey(kind), CountText(counts.expected[kind]));
        }
    }
    return config.WriteStrings(kTileOddsSection, entries);
}
