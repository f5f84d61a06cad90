#pragma once

#include <string_view>

// Section and key names of the settings file that are read or written outside ProgramOptions.
// The keys of the OPTIONS section that ProgramOptions carries are declared in its own table.
inline constexpr std::string_view kOptionsSection = "OPTIONS";
inline constexpr std::string_view kWindowSection = "WINDOW";
inline constexpr std::string_view kRoomsSection = "PogoRooms";
// The counts of the tiles seen dealt, behind the look-ahead's tile odds (engine/TileOddsStore.h).
inline constexpr std::string_view kTileOddsSection = "TileOdds";

// Written with 0 or 1 each time the window is collapsed or expanded; never read back.
inline constexpr std::string_view kExpandedKey = "EXPANDED";

// The step of the options dialog's play-speed slider; read only, never written.
inline constexpr std::string_view kPlaySpeedMinKey = "PlaySpeedMin";
inline constexpr int kPlaySpeedMinDefaultMs = 500;

// The settings file's name, wherever it lives.
inline constexpr std::string_view kSettingsFileName = "Tavrel.ini";
