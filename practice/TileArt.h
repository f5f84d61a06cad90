#pragma once

#include "practice/Canvas.h"

// How the squares of the practice board and the tiles in hand are drawn. Every function takes
// the top corner (x, y) of the square's diamond, which is 84 pixels wide and 70 high.

namespace practice {

// The body of a square: an empty square (drawn kind 0) or a tile, in one of its looks.
void DrawSquare(Canvas& canvas, int x, int y, int drawnKind, int look);

// The printed level (2 or 3) on a dark plate below the top corner.
void DrawLevel(Canvas& canvas, int x, int y, int level);

// A marked tile: one of seven ring pieces around the top corner.
void DrawMark(Canvas& canvas, int x, int y, int markLook);
inline constexpr int kMarkLooks = 7;

// The last pick: a cyan line along the square's upper-left edge, with one of three bars down
// from the top corner, or without a bar (look 3).
void DrawLastPick(Canvas& canvas, int x, int y, int markerLook);
inline constexpr int kLastPickLooks = 4;

// The colour of the last-pick line.
inline constexpr Rgb kLastPickCyan{27, 184, 217};

}  // namespace practice
