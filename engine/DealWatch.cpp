#include "engine/DealWatch.h"

#include <algorithm>

namespace {

int Tiles(const BoardState& s) {
    return static_cast<int>(
        std::ranges::count_if(s.cells, [](const Cell& cell) { return cell.kind != KIND_EMPTY; }));
}

bool SameLastPick(const BoardState& a, const BoardState& b) {
    return a.lastRow == b.lastRow && a.lastCol == b.lastCol;
}

}  // namespace

void DealWatch::Notice(const BoardState& reading, TileOdds& odds) {
    const int tiles = Tiles(reading);
    if (!reading.hasLastPick()) {
        const bool newGame = !hasPrevious_ || previous_.hasLastPick() || tiles > previousTiles_;
        if (newGame) {
            odds.Observe(reading.current.kind, reading);
            odds.Observe(reading.next.kind, reading);
        }
    } else if (hasPrevious_ && tiles == previousTiles_ - 1 && !SameLastPick(reading, previous_) &&
               reading.current.kind == previous_.next.kind) {
        odds.Observe(reading.next.kind, reading);
    }
    previous_ = reading;
    previousTiles_ = tiles;
    hasPrevious_ = true;
}
