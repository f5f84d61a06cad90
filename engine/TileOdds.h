#pragma once

#include <array>

#include "engine/BoardState.h"

// How likely each tile is to be dealt next, learned from the tiles seen being dealt. The game
// deals plain kinds that are on the board, and now and then the wild tile; how often each
// comes is not known, so the estimate starts from an even spread over the plain kinds on the
// board and the wild tile, and moves towards what it sees.
class TileOdds {
  public:
    // Kinds are read as numbers below this.
    static constexpr int kKindLimit = 20;

    struct Outcome {
        int kind = KIND_EMPTY;
        double chance = 0;
    };
    // At most one outcome per plain kind, and the wild tile.
    using Outcomes = std::array<Outcome, kKindLimit + 1>;
    // Which plain kinds are on a board.
    using KindSet = std::array<bool, kKindLimit>;

    // Learns from one tile dealt while `board` shows the squares the deal chose from. A kind
    // that is neither wild nor on the board (a misreading) is ignored.
    void Observe(int kind, const BoardState& board);

    // The chances of the tiles that may be dealt onto `board`, adding up to 1; returns how many
    // outcomes were written. A board without plain kinds is dealt the wild tile.
    int Estimate(const BoardState& board, Outcomes& outcomes) const;
    int Estimate(const KindSet& present, Outcomes& outcomes) const;

    // The counts behind the estimate, as they are kept in the settings file.
    struct Counts {
        // Tiles seen dealt, and of them wild tiles.
        double dealt = 0;
        double wild = 0;
        // Per kind: how often it was dealt, and how often an even spread would have dealt it.
        std::array<double, kKindLimit> seen{};
        std::array<double, kKindLimit> expected{};

        friend bool operator==(const Counts&, const Counts&) = default;
    };
    const Counts& GetCounts() const { return counts_; }
    void SetCounts(const Counts& counts) { counts_ = counts; }

    // Whether `kind` is a plain kind, one the game deals from the board.
    static bool IsPlainKind(int kind);
    static KindSet PlainKindsOn(const BoardState& board);

  private:
    Counts counts_;
};
