#include "tools/PracticePlayers.h"

#include <cassert>
#include <vector>

#include "engine/MoveSearch.h"

namespace players {

BoardState ToBoardState(const practice::GameState& state) {
    BoardState board;
    for (int i = 0; i < practice::kSquareCount; ++i) {
        const practice::Square& square = state.squares[i];
        board.cells[i] = Cell{square.kind, square.level, square.marked};
    }
    board.current.kind = state.current;
    board.next.kind = state.next;
    board.lastRow = state.lastRow;
    board.lastCol = state.lastCol;
    board.freePick = state.freePick;
    board.reactorActive = state.reactorsCharged;
    return board;
}

std::optional<practice::RowCol> SearchChoice(const practice::PracticeRules& rules,
                                             int useActiveReactorOnly) {
    int row = 0;
    int col = 0;
    if (!FindBestMove(ToBoardState(rules.State()), useActiveReactorOnly, &row, &col)) {
        return std::nullopt;
    }
    return practice::RowCol{row, col};
}

practice::RowCol RandomChoice(const practice::PracticeRules& rules, practice::Random& random) {
    const std::vector<practice::RowCol> legal = rules.LegalPicks();
    assert(!legal.empty());
    return legal[random.Below(static_cast<int>(legal.size()))];
}

}  // namespace players
