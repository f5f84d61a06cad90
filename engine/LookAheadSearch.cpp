#include "engine/LookAheadSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/MoveSearch.h"

namespace {

// What the search's gains are worth, in points at the multiplier of the search's start.
// A life lost, or the game ended, costs about what the tiles left would still have scored; a
// mark raises the multiplier for every tile after it.
constexpr double kJumpCostPerTile = 0.5;
constexpr double kGameOverCostPerTile = 1.5;
constexpr double kMarkGainPerTile = 0.6;
constexpr double kClearedBonus = 10;
// What being able to follow the last pick with the next tile is worth, per tile left.
constexpr double kFollowGainPerTile = 0.3;

// The budget is asked once in this many positions.
constexpr std::uint32_t kNodesPerBudgetLook = 64;

bool Neighbours(int a, int b) {
    return a != b && std::abs(a / kBoardSize - b / kBoardSize) <= 1 &&
           std::abs(a % kBoardSize - b % kBoardSize) <= 1;
}

bool KnownTile(int kind) {
    return kind != KIND_UNKNOWN && kind != KIND_EMPTY;
}

}  // namespace

bool LookAheadSearch::Follows(const Position& p, int square) {
    return square != p.last && (p.last == kNoSquare || p.freePick || Neighbours(square, p.last));
}

int LookAheadSearch::Deals(const Position& p, TileOdds::Outcomes& outcomes) {
    std::uint32_t kinds = 0;
    for (const std::int8_t kind : p.kind) {
        kinds |= TileOdds::IsPlainKind(kind) ? 1u << kind : 0u;
    }
    for (int i = 0; i < dealsCached_; ++i) {
        if (dealsCache_[i].kinds == kinds) {
            outcomes = dealsCache_[i].outcomes;
            return dealsCache_[i].count;
        }
    }
    TileOdds::KindSet present{};
    for (int kind = 0; kind < TileOdds::kKindLimit; ++kind) {
        present[kind] = (kinds >> kind & 1u) != 0;
    }
    const int count = odds_->Estimate(present, outcomes);
    // A search meets few sets of kinds; when more come, the latest replaces the earliest.
    CachedDeals& entry =
        dealsCache_[dealsCached_ < kDealsCacheSize ? dealsCached_++ : kDealsCacheSize - 1];
    entry = {kinds, count, outcomes};
    return count;
}

int LookAheadSearch::LegalPicks(const Position& p, std::array<Pick, kSquareCount>& picks) const {
    const auto fits = [&](int square) {
        const int kind = p.kind[square];
        return KnownTile(kind) && KnownTile(p.current) &&
               (kind == p.current || p.current == KIND_WILD);
    };
    bool stuck = true;
    for (int square = 0; square < kSquareCount && stuck; ++square) {
        stuck = !(fits(square) && Follows(p, square));
    }
    const bool reactorsUsable = p.reactorActive || (stuck && !activeReactorOnly_);
    int count = 0;
    for (int square = 0; square < kSquareCount; ++square) {
        const bool fit = fits(square);
        PickKind kind;
        if (fit && Follows(p, square)) {
            kind = p.kind[square] == KIND_REACTOR ? PickKind::Reactor : PickKind::Follows;
        } else if (fit && p.marked[square]) {
            kind = PickKind::Marked;
        } else if (p.kind[square] == KIND_REACTOR && reactorsUsable) {
            kind = PickKind::Reactor;
        } else if (fit && stuck) {
            kind = PickKind::Jump;
        } else {
            continue;
        }
        picks[count++] = {static_cast<std::int8_t>(square), kind};
    }
    return count;
}

double LookAheadSearch::Play(const Position& from, const Pick& pick, Position& to) const {
    to = from;
    const int square = pick.square;
    double gain = 0;
    if (pick.kind == PickKind::Reactor) {
        to.reactorActive = false;
        to.freePick = false;
    } else {
        gain = from.level[square] * from.multiplier;
        to.freePick = from.marked[square];
        if (from.marked[square]) {
            ++to.multiplier;
            gain += kMarkGainPerTile * (from.tiles - 1);
        }
        if (pick.kind == PickKind::Jump) {
            gain -= kJumpCostPerTile * (from.tiles - 1) * from.multiplier;
        }
    }
    to.kind[square] = KIND_EMPTY;
    to.last = square;
    to.current = from.next;
    to.next = KIND_UNKNOWN;
    --to.tiles;
    if (to.tiles == 0) {
        gain += kClearedBonus * to.multiplier;
    }
    return gain;
}

bool LookAheadSearch::OutOfTime() {
    if (!stopped_ && budgetApplies_ && ++nodes_ % kNodesPerBudgetLook == 0) {
        stopped_ = budget_->Spent();
    }
    return stopped_;
}

// The best gain from the position of `level`, whose current tile is known, over `picksLeft`
// picks.
double LookAheadSearch::BestPickValue(int level, int picksLeft) {
    Frame& frame = frames_[level];
    const Position& position = frame.position;
    const int count = LegalPicks(position, frame.picks);
    if (count == 0) {
        return -kGameOverCostPerTile * position.tiles * position.multiplier;
    }
    double best = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < count && !OutOfTime(); ++i) {
        const double gain = Play(position, frame.picks[i], frames_[level + 1].position);
        const double rest =
            frames_[level + 1].position.tiles == 0 ? 0 : ExpectedValue(level + 1, picksLeft - 1);
        best = std::max(best, gain + rest);
    }
    return best;
}

// The gain expected from the position of `level` over `picksLeft` picks, over the tiles that
// may be current there.
double LookAheadSearch::ExpectedValue(int level, int picksLeft) {
    if (picksLeft == 0) {
        return Evaluate(level);
    }
    Frame& frame = frames_[level];
    if (KnownTile(frame.position.current)) {
        return BestPickValue(level, picksLeft);
    }
    Position& position = frame.position;
    const int count = Deals(position, frame.outcomes);
    double expected = 0;
    for (int i = 0; i < count && !OutOfTime(); ++i) {
        position.current = frame.outcomes[i].kind;
        expected += frame.outcomes[i].chance * BestPickValue(level, picksLeft);
    }
    position.current = KIND_UNKNOWN;
    return expected;
}

// What the position of `level` promises beyond the picks searched: how likely the tile to
// come can follow the last pick without a jump.
double LookAheadSearch::Evaluate(int level) {
    Frame& frame = frames_[level];
    const Position& position = frame.position;
    TileOdds::KindSet following{};
    bool anyFollows = false;
    for (int square = 0; square < kSquareCount; ++square) {
        const int kind = position.kind[square];
        if (KnownTile(kind) && Follows(position, square)) {
            anyFollows = true;
            if (TileOdds::IsPlainKind(kind)) {
                following[kind] = true;
            }
        }
    }
    double chance = 0;
    if (KnownTile(position.current)) {
        chance = anyFollows && (position.current == KIND_WILD || following[position.current]);
    } else {
        const int count = Deals(position, frame.outcomes);
        for (int i = 0; i < count; ++i) {
            const int kind = frame.outcomes[i].kind;
            if (kind == KIND_WILD ? anyFollows : following[kind]) {
                chance += frame.outcomes[i].chance;
            }
        }
    }
    return kFollowGainPerTile * chance * position.tiles * position.multiplier;
}

bool LookAheadSearch::FindMove(const BoardState& board, int useActiveReactorOnly, int depth,
                               const TileOdds& odds, SearchBudget& budget, int* row, int* col) {
    odds_ = &odds;
    budget_ = &budget;
    activeReactorOnly_ = useActiveReactorOnly != 0;
    stopped_ = false;
    nodes_ = 0;
    completedDepth_ = -1;
    dealsCached_ = 0;

    Position& root = frames_[0].position;
    root = Position{};
    for (int square = 0; square < kSquareCount; ++square) {
        const Cell& cell = board.cells[square];
        root.kind[square] = static_cast<std::int8_t>(cell.kind);
        root.level[square] = static_cast<std::int8_t>(cell.level);
        root.marked[square] = cell.marked;
        root.tiles += cell.kind != KIND_EMPTY ? 1 : 0;
    }
    root.current = KnownTile(board.current.kind) ? board.current.kind : KIND_UNKNOWN;
    root.next = KnownTile(board.next.kind) ? board.next.kind : KIND_UNKNOWN;
    root.last = board.hasLastPick() ? static_cast<int>(board.lastRow * kBoardSize + board.lastCol)
                                    : kNoSquare;
    root.freePick = board.freePick;
    root.reactorActive = board.reactorActive;

    std::array<Pick, kSquareCount> rootPicks{};
    const int count = LegalPicks(root, rootPicks);
    if (count == 0) {
        return ::FindBestMove(board, useActiveReactorOnly, row, col);
    }
    int chosen = rootPicks[0].square;
    const int deepest = std::clamp(depth, 1, kDeepestLookAhead);
    for (int extra = 0; extra <= deepest; ++extra) {
        // The current and the next tile are always searched whole.
        budgetApplies_ = extra > 0;
        if (budgetApplies_ && budget.Spent()) {
            break;
        }
        int best = 0;
        double bestValue = -std::numeric_limits<double>::infinity();
        for (int i = 0; i < count; ++i) {
            const double gain = Play(root, rootPicks[i], frames_[1].position);
            const double value =
                gain + (frames_[1].position.tiles == 0 ? 0 : ExpectedValue(1, 1 + extra));
            if (value > bestValue) {
                bestValue = value;
                best = i;
            }
        }
        if (stopped_) {
            break;
        }
        chosen = rootPicks[best].square;
        completedDepth_ = extra;
    }
    *row = chosen / kBoardSize;
    *col = chosen % kBoardSize;
    return true;
}
