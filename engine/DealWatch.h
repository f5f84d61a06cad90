#pragma once

#include "engine/BoardState.h"
#include "engine/TileOdds.h"

// Tells the tile odds about the tiles the game deals, from the readings of the board: the
// current and the next tile of a new game, and the next tile after each pick. A reading that
// repeats the one before, or that follows it by more than one pick, teaches nothing.
class DealWatch {
  public:
    void Notice(const BoardState& reading, TileOdds& odds);

  private:
    BoardState previous_;
    int previousTiles_ = 0;
    bool hasPrevious_ = false;
};
