#pragma once

#include "engine/BoardState.h"
#include "engine/DealWatch.h"
#include "engine/LookAheadSearch.h"
#include "engine/SearchBudget.h"
#include "engine/TileOdds.h"

// Chooses the square to pick with the search the look-ahead setting asks for: the move search
// when it is 0, the deeper look-ahead otherwise. It learns the odds of the tiles dealt from
// every reading it is shown, whatever the setting, so that they are ready when it is changed.
class MoveChooser {
  public:
    void NoticeReading(const BoardState& reading) { dealWatch_.Notice(reading, odds_); }

    // The square to pick on `board`; false, with row and col untouched, when there is none.
    bool Choose(const BoardState& board, int useActiveReactorOnly, int lookAhead,
                SearchBudget& budget, int* row, int* col);

    TileOdds& Odds() { return odds_; }

  private:
    TileOdds odds_;
    DealWatch dealWatch_;
    LookAheadSearch search_;
};
