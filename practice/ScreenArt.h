#pragma once

#include "practice/Canvas.h"
#include "practice/GameState.h"
#include "practice/PracticeLayout.h"
#include "practice/ScreenFlow.h"

namespace practice {

// Every screen but the board and the score panel, on a canvas whose (0, 0) is the game
// rectangle's top-left corner. `finished` is the game that just ended and `result` what it paid.
void DrawScreen(Canvas& game, Screen screen, const GameState& finished, int result);

// The end-of-game screens write the result in this digit font: dark orange strokes on light
// orange, each digit 10 or 11 rows high and 5 to 7 wide, one light column between digits.
void DrawResultDigits(Canvas& game, int x, int y, int result);
int ResultDigitWidth(int digit);
int ResultDigitHeight(int digit);
inline constexpr Rgb kDigitInk{199, 57, 7};
inline constexpr Rgb kDigitPaper{255, 204, 102};

// Where each end-of-game look writes the result.
Point ResultPosition(Screen endOfGame);

}  // namespace practice
