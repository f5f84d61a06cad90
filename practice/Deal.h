#pragma once

#include <array>

#include "practice/GameState.h"
#include "practice/Random.h"

// How the practice game deals: the starting board and the tiles the player is handed.

namespace practice {

// Every plain kind a palette can draw from.
inline constexpr std::array<int, 13> kPlainKinds = {1, 2, 5, 6, 8, 10, 11, 12, 13, 14, 16, 17, 19};
inline constexpr int kPaletteSize = 6;

// A fresh game: the board, the current and the next tile, every counter at its start.
GameState DealGame(Random& random);

// A tile to hand the player: now and then the wild tile, otherwise one of the plain kinds
// still on the board, each kind equally likely; the wild tile when none is left.
int DrawTile(const GameState& state, Random& random);

// A look for a square that was just dealt or emptied.
inline int DrawStyle(Random& random) {
    return random.Below(kStyleCount);
}

}  // namespace practice
