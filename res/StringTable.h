#pragma once

#include <string>

// Ids of the program's user-visible texts.
enum StringId : int {
    IDS_ABOUTBOX = 101,
    IDS_TRAY_TOOLTIP = 107,
    IDS_GAME_NOT_FOUND = 503,
    IDS_PLAYING = 504,
    IDS_WAITING = 505,
    IDS_MONITORING = 508,
    IDS_MONITORING_GAME = 513,
    IDS_256_COLOURS = 517,
    IDS_GAME_COVERED = 518,
    IDS_GAMES_FORMAT = 520,
    IDS_TOKENS_FORMAT = 521,
    IDS_BEST_FORMAT = 522,
    // "Game Not Found" in a Wayland session, with the way to start the browser under XWayland.
    IDS_GAME_NOT_FOUND_WAYLAND = 530,
    IDS_PLAY_SPEED_FORMAT = 57665,
};

// The text of string `id`; empty when the table has none.
std::string LoadString(int id);
