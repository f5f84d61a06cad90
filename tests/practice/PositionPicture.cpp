#include "tests/practice/PositionPicture.h"

#include "tests/engine/BoardPicture.h"

practice::GameState ParsePosition(std::string_view picture) {
    const BoardState board = ParseBoard(picture);
    practice::GameState state;
    for (int i = 0; i < practice::kSquareCount; ++i) {
        const Cell& cell = board.cells[i];
        state.squares[i] = {cell.kind, cell.level, cell.marked, 0};
    }
    state.current = board.current.kind;
    state.next = board.next.kind;
    state.lastRow = board.lastRow;
    state.lastCol = board.lastCol;
    state.freePick = board.freePick;
    state.reactorsCharged = board.reactorActive;
    return state;
}
