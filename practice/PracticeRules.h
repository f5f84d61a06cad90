#pragma once

#include <cstdint>
#include <vector>

#include "practice/GameState.h"
#include "practice/Random.h"

// The rules of one practice game: which picks are legal, what a pick does, and when the game
// ends. Everything that happens by chance comes from the game's seed.

namespace practice {

// Why a pick is allowed; Illegal when it is not. When several reasons hold, the first in this
// order is given, so a pick is a jump only when nothing else allows it.
enum class Legality {
    Illegal,
    Strict,  // the tile fits and follows the last pick (or there is none, or it was free)
    Marked,  // the tile fits and is marked: allowed from anywhere
    Rescue,  // a reactor while the reactors are charged or the player is stuck
    Jump,    // the tile fits and the player is stuck: costs a life
};

inline constexpr int kStartingLives = 3;
inline constexpr int kPicksToCharge = 8;
inline constexpr int kClearedBonus = 10;

class PracticeRules {
  public:
    // Deals a new game from `seed`.
    explicit PracticeRules(std::uint32_t seed);

    // Continues from a position built by hand; `seed` decides the tiles dealt from now on.
    PracticeRules(const GameState& position, std::uint32_t seed);

    const GameState& State() const { return state_; }
    bool IsOver() const { return state_.ending != Ending::Playing; }

    Legality Classify(int row, int col) const;
    bool IsLegal(int row, int col) const { return Classify(row, col) != Legality::Illegal; }

    // No strict pick exists.
    bool IsStuck() const;

    // Every legal square, row-major.
    std::vector<RowCol> LegalPicks() const;

    // Picks (row, col) when that is legal and the game is not over; otherwise changes nothing
    // and returns false.
    bool Pick(int row, int col);

    friend bool operator==(const PracticeRules&, const PracticeRules&) = default;

  private:
    bool Fits(const Square& square) const;
    bool Follows(int row, int col) const;
    void CheckEnding();
    void ChargeWhenOnlyReactorsRemain();

    GameState state_;
    Random random_;
};

}  // namespace practice
