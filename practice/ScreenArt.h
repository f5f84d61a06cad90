#pragma once

#include "practice/Canvas.h"
#include "practice/GameState.h"
#include "practice/PracticeLayout.h"
#include "practice/ScreenFlow.h"
#include "practice/Skin.h"

namespace practice {

// Every screen but the board and the score panel, on a canvas whose (0, 0) is the game
// rectangle's top-left corner. `finished` is the game that just ended and `result` what it paid.
// The end-of-game screens show the finished board behind a banner that darkens it.
void DrawScreen(Canvas& game, Screen screen, const GameState& finished, int result,
                const Skin& skin = ClassicSkin());
bool IsEndOfGame(Screen screen);

// The end-of-game screens write the result with the skin's digits, each digit 10 or 11 rows
// high and 5 to 7 wide, one column between digits.
void DrawResultDigits(Canvas& game, int x, int y, int result, const Skin& skin = ClassicSkin());
int ResultDigitWidth(int digit);
int ResultDigitHeight(int digit);
inline constexpr Rgb kDigitInk{199, 57, 7};
inline constexpr Rgb kDigitPaper{255, 204, 102};

// Where each end-of-game look writes the result.
Point ResultPosition(Screen endOfGame);

// The classic look: a screen's whole picture, or for an end-of-game screen the opaque parts of
// its banner, which darkens everything else by kBannerTintPercent toward ClassicBannerTint.
// The classic digits are dark orange strokes on light orange.
void DrawClassicScreen(Canvas& game, Screen screen);
Rgb ClassicBannerTint(Screen endOfGame);
inline constexpr int kBannerTintPercent = 70;
void DrawClassicResultDigit(Canvas& game, int x, int y, int digit);

}  // namespace practice
