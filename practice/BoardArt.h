#pragma once

#include "practice/Canvas.h"
#include "practice/GameState.h"
#include "practice/Skin.h"

namespace practice {

// The drawn kind and look of a square or a tile in hand.
struct SquareLook {
    int drawnKind = 0;
    int look = 0;
    friend bool operator==(const SquareLook&, const SquareLook&) = default;
};

// How square (row, col) of `state` looks: the style the tile was dealt with picks among the
// looks of its kind (the plain look most often); reactors show how far they are charged.
SquareLook LookOfSquare(const GameState& state, int row, int col);

// How a tile in hand of `kind` looks after `picks` picks.
SquareLook LookInHand(int kind, int picks);

// Which of the mark, last-pick and free-pick looks are showing.
int MarkLookOf(const GameState& state, int row, int col);
int LastPickLookOf(const GameState& state);
int FreePickLookOf(const GameState& state);

// The playing board as the game rectangle shows it in `skin`, on a canvas whose (0, 0) is the
// game rectangle's top-left corner.
void DrawBoardScreen(Canvas& game, const GameState& state, const Skin& skin = ClassicSkin());

// The board as the game draws it: background, squares and their overlays, without the tiles
// in hand and the indicators. The end-of-game screens show it behind their banner.
void DrawBoardOnly(Canvas& game, const GameState& state, const Skin& skin = ClassicSkin());

// The classic look of the board's own pictures, drawn at their places in the game rectangle:
// the board behind the squares, the labels of the tiles in hand, the no-last-pick lamp, the
// free-pick indicator and the logo.
void DrawClassicBoard(Canvas& game);
void DrawClassicHandLabels(Canvas& game);
void DrawClassicLamp(Canvas& game, bool lit);
void DrawClassicFreePick(Canvas& game, int look);
void DrawClassicLogo(Canvas& game);

}  // namespace practice
