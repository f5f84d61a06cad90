#include "engine/MoveSearch.h"

#include <cstdlib>

namespace {

bool MatchesCurrent(const BoardState& s, const Cell& cell) {
    return cell.kind != KIND_EMPTY && (cell.kind == s.current.kind || s.current.kind == KIND_WILD);
}

template <typename Visit>
void ForEachSquare(Visit visit) {
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            visit(row, col);
        }
    }
}

// The legal picks of s in row-major order, valued by level. An entry is marked when its
// square is marked or when `markAll` is set.
MoveList LegalPicks(const BoardState& s, bool markAll) {
    MoveList picks;
    ForEachSquare([&](int row, int col) {
        const Cell& cell = s.at(row, col);
        if (cell.kind != KIND_EMPTY && CanPick(s, row, col)) {
            picks.push_back(Move{
                .row = row, .col = col, .marked = cell.marked || markAll, .value = cell.level});
        }
    });
    return picks;
}

// A scored first pick: its follow-up is the lowest-level legal second pick after it.
struct Pair {
    bool found = false;
    bool followUpMarked = false;
    int firstLevel = 0;
    int followUpLevel = 0;
};

Pair ScorePair(const BoardState& board, int row, int col, bool firstEntryMarked) {
    const BoardState after = Simulate(board, row, col);
    int followRow = 0;
    int followCol = 0;
    if (!PickLowest(LegalPicks(after, firstEntryMarked), &followRow, &followCol)) {
        return {};
    }
    const Cell& followUp = after.at(followRow, followCol);
    return {true, followUp.marked, board.at(row, col).level, followUp.level};
}

// Higher is better while no tile is marked; with marked tiles the weights swap and the
// lowest score wins.
int PairScore(const Pair& pair, bool markedTilesExist) {
    return markedTilesExist ? pair.followUpLevel + 10 * pair.firstLevel
                            : pair.firstLevel + 10 * pair.followUpLevel;
}

// Scored first picks from every square that `wanted` accepts, adjacency and the last pick
// aside; each entry is marked when its follow-up is.
template <typename Wanted>
MoveList LookAheadFrom(const BoardState& board, Wanted wanted, bool markedTilesExist) {
    MoveList pairs;
    ForEachSquare([&](int row, int col) {
        if (!wanted(board.at(row, col))) {
            return;
        }
        const Pair pair = ScorePair(board, row, col, false);
        if (pair.found) {
            pairs.push_back(Move{.row = row,
                                 .col = col,
                                 .marked = pair.followUpMarked,
                                 .value = PairScore(pair, markedTilesExist)});
        }
    });
    return pairs;
}

bool PickPair(const MoveList& pairs, bool markedTilesExist, int* row, int* col) {
    return markedTilesExist ? PickLowest(pairs, row, col) : PickHighest(pairs, row, col);
}

template <typename Wanted>
bool FirstSquare(const BoardState& board, Wanted wanted, int* row, int* col) {
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            if (wanted(board.at(r, c))) {
                *row = r;
                *col = c;
                return true;
            }
        }
    }
    return false;
}

// Shared by both pickers: the first pass over unmarked entries, then over all of them.
template <typename Better>
bool PickBy(const MoveList& list, Better better, int initialBest, int* row, int* col) {
    for (bool unmarkedOnly : {true, false}) {
        const Move* kept = nullptr;
        int best = initialBest;
        for (const Move& entry : list) {
            if (unmarkedOnly && entry.marked) {
                continue;
            }
            if (better(entry.value, best)) {
                best = entry.value;
                kept = &entry;
            }
        }
        if (kept != nullptr) {
            *row = kept->row;
            *col = kept->col;
            return true;
        }
    }
    return false;
}

}  // namespace

bool CanPick(const BoardState& s, int row, int col) {
    if (row == s.lastRow && col == s.lastCol) {
        return false;
    }
    if (s.at(row, col).kind != s.current.kind && s.current.kind != KIND_WILD) {
        return false;
    }
    if (s.lastRow == -1 && s.lastCol == -1) {
        return true;
    }
    if (s.freePick) {
        return true;
    }
    return std::abs(row - s.lastRow) <= 1 && std::abs(col - s.lastCol) <= 1;
}

bool IsIsolated(const BoardState& s, int row, int col) {
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            const bool onBoard = r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
            if (onBoard && (r != row || c != col) && s.at(r, c).kind != KIND_EMPTY) {
                return false;
            }
        }
    }
    return CountMarked(s) == 0;
}

int CountMarked(const BoardState& s) {
    int count = 0;
    for (const Cell& cell : s.cells) {
        count += cell.marked ? 1 : 0;
    }
    return count;
}

BoardState Simulate(const BoardState& s, int row, int col) {
    BoardState after = s;
    after.current = s.next;
    after.next.kind = KIND_EMPTY;
    after.at(row, col).kind = KIND_EMPTY;
    after.lastRow = row;
    after.lastCol = col;
    after.freePick = s.at(row, col).marked;
    return after;
}

bool PickHighest(const MoveList& list, int* row, int* col) {
    return PickBy(
        list, [](int value, int best) { return value > best; }, 0, row, col);
}

bool PickLowest(const MoveList& list, int* row, int* col) {
    return PickBy(
        list, [](int value, int best) { return value < best; }, 100, row, col);
}

bool FindBestMove(const BoardState& board, int useActiveReactorOnly, int* row, int* col) {
    // 1-2. The legal picks; an isolated high tile is taken at once.
    const MoveList candidates = LegalPicks(board, false);
    int r = 0;
    int c = 0;
    if (PickHighest(candidates, &r, &c) && board.at(r, c).level >= 2 && IsIsolated(board, r, c)) {
        *row = r;
        *col = c;
        return true;
    }

    // 3-4. Look one pick ahead from every legal pick.
    const bool markedTilesExist = CountMarked(board) > 0;
    const bool nextKnown = board.next.kind != KIND_EMPTY;
    MoveList pairs;
    if (nextKnown) {
        for (const Move& first : candidates) {
            const Pair pair = ScorePair(board, first.row, first.col, first.marked);
            if (pair.found) {
                pairs.push_back(Move{.row = first.row,
                                     .col = first.col,
                                     .marked = pair.followUpMarked || first.marked,
                                     .value = PairScore(pair, markedTilesExist)});
            }
        }
        if (!pairs.empty()) {
            return PickPair(pairs, markedTilesExist, row, col);
        }

        // 5. Look ahead from the marked tiles of the current kind, wherever they are.
        pairs = LookAheadFrom(
            board, [&](const Cell& cell) { return MatchesCurrent(board, cell) && cell.marked; },
            markedTilesExist);
        if (!pairs.empty()) {
            return PickPair(pairs, markedTilesExist, row, col);
        }
    }

    // 6. The best single legal pick.
    if (PickHighest(candidates, row, col)) {
        return true;
    }

    // 7. The first marked tile of the current kind.
    if (FirstSquare(
            board, [&](const Cell& cell) { return MatchesCurrent(board, cell) && cell.marked; },
            row, col)) {
        return true;
    }

    // 8. A reactor, whatever the current kind.
    if ((useActiveReactorOnly == 0 || board.reactorActive) &&
        FirstSquare(
            board, [](const Cell& cell) { return cell.kind == KIND_REACTOR; }, row, col)) {
        return true;
    }

    // 9. Look ahead from every tile of the current kind, scored as when marked tiles exist.
    pairs = LookAheadFrom(
        board, [&](const Cell& cell) { return MatchesCurrent(board, cell); }, true);
    if (!pairs.empty()) {
        return PickLowest(pairs, row, col);
    }

    // 10. The first tile of the current kind.
    return FirstSquare(
        board, [&](const Cell& cell) { return MatchesCurrent(board, cell); }, row, col);
}
