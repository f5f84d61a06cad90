#include "engine/BoardState.h"

void BoardState::Reset() {
    cells.fill(Cell{});
    current = Cell{};
    next = Cell{};
    lastRow = -1;
    lastCol = -1;
    freePick = false;
}
