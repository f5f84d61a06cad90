#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The screens the practice game shows, and the order in which they follow a finished game.

namespace practice {

enum class Screen {
    Board,
    // Three looks of the end-of-game screen, all showing the result.
    EndOfGameA,
    EndOfGameB,
    EndOfGameC,
    Results,
    ScorePanel,
    PlayAgain,
    // The short screens between games.
    RoomList,
    RoomJoin,
    TableWait,
    Loading,
    Connecting,
    DailyBonus,
    Tips,
    Advert,
    AdvertEnd,
    News,
    Badges,
    PrizeWheel,
};

inline constexpr std::array<Screen, 3> kEndOfGameScreens = {Screen::EndOfGameA, Screen::EndOfGameB,
                                                            Screen::EndOfGameC};

inline constexpr std::array<Screen, 12> kIntermediateScreens = {
    Screen::RoomList,   Screen::RoomJoin,   Screen::TableWait, Screen::Loading,
    Screen::Connecting, Screen::DailyBonus, Screen::Tips,      Screen::Advert,
    Screen::AdvertEnd,  Screen::News,       Screen::Badges,    Screen::PrizeWheel};

inline constexpr int kEndOfGameMs = 3000;
inline constexpr int kResultsMs = 2000;
inline constexpr int kIntermediateMinMs = 900;
inline constexpr int kIntermediateMaxMs = 1100;
inline constexpr int kMinIntermediates = 2;
inline constexpr int kMaxIntermediates = 4;

// A screen and how long it stays; a duration of 0 means it waits for its button.
struct ScreenStep {
    Screen screen = Screen::Board;
    int durationMs = 0;
    friend bool operator==(const ScreenStep&, const ScreenStep&) = default;
};

// Every screen from the end of a game to the next board (which is not included), in order:
// an end-of-game look, the results, the score panel, play-again, then two to four different
// intermediate screens.
std::vector<ScreenStep> ScreensAfterGame(std::uint32_t seed);

}  // namespace practice
