#include "res/StringTable.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, const char*>, 14> kStrings{{
    {IDS_ABOUTBOX, "&About Tavrelix..."},
    {IDS_TRAY_TOOLTIP, "Tavrelix"},
    {IDS_GAME_NOT_FOUND, "Game Not Found"},
    {IDS_PLAYING, "Playing"},
    {IDS_WAITING, " Waiting"},
    {IDS_MONITORING, "Monitoring game"},
    {IDS_MONITORING_GAME, "Monitoring game"},
    {IDS_256_COLOURS, "256 color mode is not supported"},
    {IDS_GAME_COVERED, "Game Covered"},
    {IDS_GAMES_FORMAT, "Games: %d"},
    {IDS_TOKENS_FORMAT, "Tokens: %d"},
    {IDS_BEST_FORMAT, "Best: %d"},
    {IDS_GAME_NOT_FOUND_WAYLAND,
     "Game Not Found: on Wayland, start the browser under XWayland (Chromium "
     "--ozone-platform=x11, Firefox MOZ_ENABLE_WAYLAND=0)"},
    {IDS_PLAY_SPEED_FORMAT, "Play Speed      %d"},
}};

}  // namespace

std::string LoadString(int id) {
    for (const auto& [key, text] : kStrings) {
        if (key == id) {
            return text;
        }
    }
    return {};
}
