#include "engine/MoveChooser.h"

#include "engine/MoveSearch.h"

bool MoveChooser::Choose(const BoardState& board, int useActiveReactorOnly, int lookAhead,
                         SearchBudget& budget, int* row, int* col) {
    if (lookAhead <= 0) {
        return FindBestMove(board, useActiveReactorOnly, row, col);
    }
    return search_.FindMove(board, useActiveReactorOnly, lookAhead, odds_, budget, row, col);
}
