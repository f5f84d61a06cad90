#include "engine/TileOdds.h"

#include <algorithm>

namespace {

// How many tiles the even spread at the start weighs, against the tiles seen since.
constexpr double kPriorTiles = 8;

}  // namespace

bool TileOdds::IsPlainKind(int kind) {
    return kind > KIND_EMPTY && kind < kKindLimit && kind != KIND_REACTOR && kind != KIND_WILD;
}

TileOdds::KindSet TileOdds::PlainKindsOn(const BoardState& board) {
    KindSet present{};
    for (const Cell& cell : board.cells) {
        if (IsPlainKind(cell.kind)) {
            present[cell.kind] = true;
        }
    }
    return present;
}

void TileOdds::Observe(int kind, const BoardState& board) {
    if (kind == KIND_WILD) {
        counts_.dealt += 1;
        counts_.wild += 1;
        return;
    }
    const KindSet present = PlainKindsOn(board);
    if (!IsPlainKind(kind) || !present[kind]) {
        return;
    }
    const double kinds = static_cast<double>(std::ranges::count(present, true));
    counts_.dealt += 1;
    counts_.seen[kind] += 1;
    for (int k = 0; k < kKindLimit; ++k) {
        counts_.expected[k] += present[k] ? 1 / kinds : 0;
    }
}

int TileOdds::Estimate(const BoardState& board, Outcomes& outcomes) const {
    return Estimate(PlainKindsOn(board), outcomes);
}

int TileOdds::Estimate(const KindSet& present, Outcomes& outcomes) const {
    const int kinds = static_cast<int>(std::ranges::count(present, true));
    if (kinds == 0) {
        outcomes[0] = {KIND_WILD, 1.0};
        return 1;
    }
    // The wild tile starts as one more kind of the even spread.
    const double evenShare = 1.0 / (kinds + 1);
    const double wildChance =
        (counts_.wild + kPriorTiles * evenShare) / (counts_.dealt + kPriorTiles);
    // Each plain kind is weighed by how much more often it came than an even spread among the
    // kinds on the board would have dealt it.
    double weightSum = 0;
    std::array<double, kKindLimit> weight{};
    for (int k = 0; k < kKindLimit; ++k) {
        if (present[k]) {
            weight[k] = (counts_.seen[k] + 1) / (counts_.expected[k] + 1);
            weightSum += weight[k];
        }
    }
    int count = 0;
    for (int k = 0; k < kKindLimit; ++k) {
        if (present[k]) {
            outcomes[count++] = {k, (1 - wildChance) * weight[k] / weightSum};
        }
    }
    outcomes[count++] = {KIND_WILD, wildChance};
    return count;
}
