#include "practice/ScreenArt.h"

#include <array>
#include <string>
#include <string_view>

#include "practice/BoardArt.h"
#include "practice/LabelFont.h"
#include "practice/PracticeLayout.h"
#include "practice/SkinCatalogue.h"

namespace practice {

namespace {

// clang-format off
using DigitShape = std::array<std::string_view, 11>;
constexpr std::array<DigitShape, 10> kDigits{{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..",
     "#####"},
    {".#####.", "##...##", ".....##", ".....##", "....##.", "...##..", "..##...", ".##....",
     "##.....", "##.....", "#######"},
    {"#####.", "....##", "....##", "....##", ".####.", "....##", "....##", "....##", "....##",
     "....##", "#####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#.", "...#.", "...#.",
     "..###"},
    {"#####", "#....", "#....", "####.", "....#", "....#", "....#", "....#", "#...#", ".###."},
    {"..####.", ".##....", "##.....", "##.....", "######.", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {"#######", "#....##", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
     "..##...", "..##...", "..##..."},
    {".#####.", "##...##", "##...##", "##...##", ".#####.", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", ".######", ".....##", ".....##",
     ".....##", "....##.", "#####.."},
}};
// clang-format on

// Each screen is told apart by a small striped badge in two colours of its own.
struct ScreenLook {
    Screen screen;
    std::string_view title;
    std::string_view line;
    Rgb top, bottom;       // background gradient
    Point badge;           // top-left corner of the stripes
    int width, height;     // of the stripes
    Rgb stripeA, stripeB;  // alternating by column
};

constexpr std::array<ScreenLook, 16> kLooks{{
    {Screen::EndOfGameA,
     "GAME OVER",
     "TOKENS WON",
     {60, 20, 70},
     {24, 8, 30},
     {184, 111},
     17,
     1,
     {255, 40, 200},
     {20, 240, 120}},
    {Screen::EndOfGameB,
     "GAME OVER",
     "TOKENS WON",
     {70, 24, 40},
     {28, 8, 16},
     {184, 111},
     17,
     1,
     {255, 40, 200},
     {20, 240, 120}},
    {Screen::EndOfGameC,
     "WELL PLAYED",
     "TOKENS WON",
     {20, 40, 80},
     {8, 14, 34},
     {156, 244},
     24,
     2,
     {250, 250, 40},
     {30, 60, 250}},
    {Screen::Results,
     "RESULTS",
     "COUNTING YOUR TOKENS",
     {30, 60, 40},
     {10, 24, 16},
     {53, 132},
     5,
     3,
     {180, 40, 255},
     {255, 150, 0}},
    {Screen::PlayAgain,
     "PLAY AGAIN?",
     "PRESS OK FOR A NEW GAME",
     {40, 40, 60},
     {14, 14, 24},
     {285, 407},
     11,
     2,
     {255, 250, 140},
     {150, 0, 0}},
    {Screen::RoomList,
     "ROOMS",
     "CHOOSE A TABLE",
     {30, 50, 90},
     {10, 18, 40},
     {48, 114},
     5,
     4,
     {0, 200, 200},
     {200, 0, 80}},
    {Screen::RoomJoin,
     "JOINING ROOM",
     "PLEASE WAIT",
     {50, 30, 90},
     {18, 10, 40},
     {184, 226},
     16,
     3,
     {120, 255, 0},
     {100, 0, 160}},
    {Screen::TableWait,
     "YOUR TABLE",
     "WAITING FOR THE DEALER",
     {70, 50, 20},
     {30, 20, 8},
     {240, 107},
     27,
     2,
     {0, 120, 255},
     {255, 255, 0}},
    {Screen::Loading,
     "LOADING",
     "",
     {20, 20, 20},
     {0, 0, 0},
     {16, 12},
     4,
     3,
     {255, 0, 0},
     {0, 255, 255}},
    {Screen::Connecting,
     "CONNECTING",
     "",
     {10, 40, 40},
     {4, 16, 16},
     {187, 270},
     14,
     2,
     {255, 120, 120},
     {0, 90, 0}},
    {Screen::DailyBonus,
     "DAILY BONUS",
     "COME BACK TOMORROW",
     {90, 70, 10},
     {40, 30, 0},
     {34, 192},
     3,
     5,
     {0, 0, 140},
     {140, 255, 255}},
    {Screen::Tips,
     "TIP",
     "MARKED TILES RAISE THE MULTIPLIER",
     {20, 70, 60},
     {6, 30, 24},
     {60, 118},
     5,
     6,
     {255, 100, 0},
     {0, 100, 255}},
    {Screen::Advert,
     "A WORD FROM OUR SPONSOR",
     "",
     {90, 90, 100},
     {40, 40, 50},
     {55, 128},
     5,
     7,
     {90, 255, 90},
     {255, 0, 100}},
    {Screen::AdvertEnd,
     "THANK YOU",
     "BACK TO THE GAME",
     {100, 100, 110},
     {50, 50, 60},
     {60, 98},
     3,
     5,
     {0, 0, 0},
     {255, 200, 0}},
    {Screen::News,
     "NEWS",
     "NEW ROOMS THIS WEEK",
     {30, 30, 60},
     {10, 10, 24},
     {61, 5},
     2,
     6,
     {255, 255, 255},
     {255, 0, 0}},
    {Screen::Badges,
     "BADGES",
     "YOU EARNED A BADGE",
     {60, 60, 20},
     {24, 24, 6},
     {168, 138},
     9,
     3,
     {200, 0, 255},
     {0, 255, 60}},
}};

const ScreenLook* LookOf(Screen screen) {
    for (const ScreenLook& look : kLooks) {
        if (look.screen == screen) {
            return &look;
        }
    }
    return nullptr;
}

void DrawCentred(Canvas& game, int y, std::string_view text, Rgb colour, int scale) {
    DrawLabel(game, (kGameWidth - LabelWidth(text, scale)) / 2, y, text, colour, scale);
}

void DrawStripes(Canvas& game, const ScreenLook& look) {
    for (int x = 0; x < look.width; ++x) {
        game.Fill(look.badge.x + x, look.badge.y, 1, look.height,
                  x % 2 == 0 ? look.stripeA : look.stripeB);
    }
}

void DrawBadge(Canvas& game, const ScreenLook& look) {
    game.Fill(look.badge.x - 2, look.badge.y - 2, look.width + 4, look.height + 4,
              Mix(look.bottom, Rgb{0, 0, 0}, 50));
    DrawStripes(game, look);
}

void DrawPrizeWheel(Canvas& game) {
    game.VerticalGradient(0, 0, kGameWidth, kGameHeight, Rgb{80, 20, 20}, Rgb{30, 6, 6});
    DrawCentred(game, 40, "PRIZE WHEEL", Rgb{255, 220, 120}, 3);
    const Rgb spokes[] = {{255, 60, 60}, {255, 200, 40}, {60, 200, 255}, {120, 255, 120}};
    for (int ring = 90; ring > 10; ring -= 10) {
        game.Disc(255, 250, ring, spokes[(ring / 10) % 4]);
    }
    game.Fill(63, 178, 9, 7, Rgb{20, 6, 6});
    for (int x = 0; x < 5; ++x) {
        game.Fill(65 + x, 180, 1, 3, x % 2 == 0 ? Rgb{255, 0, 255} : Rgb{0, 255, 0});
    }
}

void DrawOkButton(Canvas& game) {
    const Rect button = OkButton();
    game.Fill(button.left, button.top, button.width(), button.height(), Rgb{120, 0, 0});
    game.Fill(button.left + 1, button.top + 1, button.width() - 2, button.height() - 2,
              Rgb{220, 30, 30});
    game.Fill(button.left + 2, button.top + 2, button.width() - 4, 4, Rgb{250, 110, 110});
    DrawLabel(game, button.left + 12, button.top + 14, "OK", Rgb{255, 240, 230});
}

}  // namespace

int ResultDigitWidth(int digit) {
    return static_cast<int>(kDigits[digit][0].size());
}

int ResultDigitHeight(int digit) {
    return kDigits[digit][10].empty() ? 10 : 11;
}

void DrawClassicResultDigit(Canvas& game, int x, int y, int digit) {
    for (int row = 0; row < ResultDigitHeight(digit); ++row) {
        for (int column = 0; column < ResultDigitWidth(digit); ++column) {
            game.Set(x + column, y + row,
                     kDigits[digit][row][column] == '#' ? kDigitInk : kDigitPaper);
        }
    }
}

void DrawResultDigits(Canvas& game, int x, int y, int result, const Skin& skin) {
    for (const char c : std::to_string(result)) {
        const int digit = c - '0';
        DrawPicture(game, skin, ResultDigitPicture(digit), x, y);
        x += ResultDigitWidth(digit) + 1;
    }
}

Point ResultPosition(Screen endOfGame) {
    switch (endOfGame) {
        case Screen::EndOfGameB:
            return {308, 161};
        case Screen::EndOfGameC:
            return {312, 240};
        default:
            return {308, 230};
    }
}

bool IsEndOfGame(Screen screen) {
    return screen == Screen::EndOfGameA || screen == Screen::EndOfGameB ||
           screen == Screen::EndOfGameC;
}

Rgb ClassicBannerTint(Screen endOfGame) {
    const ScreenLook* look = LookOf(endOfGame);
    return look == nullptr ? Rgb{} : look->bottom;
}

void DrawClassicScreen(Canvas& game, Screen screen) {
    if (screen == Screen::PrizeWheel) {
        DrawPrizeWheel(game);
        return;
    }
    const ScreenLook* look = LookOf(screen);
    if (look == nullptr) {
        return;
    }
    const bool endOfGame = IsEndOfGame(screen);
    if (!endOfGame) {
        game.VerticalGradient(0, 0, kGameWidth, kGameHeight, look->top, look->bottom);
    }
    const Rgb ink{236, 236, 228};
    DrawCentred(game, 30, look->title, ink, 3);
    if (!look->line.empty()) {
        DrawCentred(game, 64, look->line, Mix(ink, look->top, 30), 1);
    }
    if (screen != Screen::PlayAgain) {
        DrawBadge(game, *look);
    }

    if (endOfGame) {
        const Point at = ResultPosition(screen);
        game.Fill(at.x - 60, at.y - 6, 110, 23, kDigitPaper);
        game.Frame(at.x - 61, at.y - 7, 112, 25, kDigitInk);
        DrawLabel(game, at.x - 54, at.y + 2, "TOKENS", kDigitInk);
    }
    if (screen == Screen::PlayAgain) {
        DrawOkButton(game);
        DrawStripes(game, *look);
    }
}

void DrawScreen(Canvas& game, Screen screen, const GameState& finished, int result,
                const Skin& skin) {
    const std::string picture = ScreenPicture(screen);
    if (picture.empty()) {
        return;
    }
    if (IsEndOfGame(screen)) {
        // The finished board stays in view behind the banner, which darkens it.
        DrawBoardOnly(game, finished, skin);
        DrawPicture(game, skin, picture, 0, 0);
        const Point at = ResultPosition(screen);
        DrawResultDigits(game, at.x, at.y, result, skin);
        return;
    }
    DrawPicture(game, skin, picture, 0, 0);
}

}  // namespace practice
