#pragma once

#include "platform/Point.h"

// Where square (row, col) of the diamond board lies in each of the game's coordinate systems.
// Capture coordinates count from the top-left corner of the 510 x 440 game rectangle; game
// coordinates (used for clicks) start 36 pixels left of and 6 pixels above it; view
// coordinates are those of the miniature board. One step down a row moves (+42, +35) in the
// capture, one step along a column (-42, +35).

// The square's reference point, where level, mark and last-pick marker are tested.
constexpr Point SquareReference(int row, int col) {
    return {256 + 42 * (row - col), 26 + 35 * (row + col)};
}

// The point where the tile kind is classified.
constexpr Point ClassifyPoint(int row, int col) {
    const Point ref = SquareReference(row, col);
    return {ref.x - 16, ref.y + 20};
}

// The second classification point, right of and below the first.
constexpr Point SecondaryClassifyPoint(int row, int col) {
    const Point p = ClassifyPoint(row, col);
    return {p.x + 26, p.y + 6};
}

// The click point in game coordinates; it lands exactly on the classification point.
constexpr Point ClickPoint(int row, int col) {
    return {276 + 42 * (row - col), 52 + 35 * (row + col)};
}

// Where the miniature board draws the square.
constexpr Point ViewSquarePoint(int row, int col) {
    return {111 + 14 * (row - col), 26 + 14 * (row + col)};
}

// Where the miniature board draws the hint marker for the square.
constexpr Point ViewHintPoint(int row, int col) {
    const Point p = ViewSquarePoint(row, col);
    return {p.x - 11, p.y - 12};
}
