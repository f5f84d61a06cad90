#include "practice/PracticeRules.h"

#include <algorithm>
#include <cstdlib>

#include "practice/Deal.h"

namespace practice {

PracticeRules::PracticeRules(std::uint32_t seed) : random_(seed) {
    state_ = DealGame(random_);
    CheckEnding();
}

PracticeRules::PracticeRules(const GameState& position, std::uint32_t seed)
    : state_(position), random_(seed) {
    CheckEnding();
}

bool PracticeRules::Fits(const Square& square) const {
    return square.kind != kEmptyKind &&
           (square.kind == state_.current || state_.current == kWildKind);
}

bool PracticeRules::Follows(int row, int col) const {
    if (!state_.hasLastPick() || state_.freePick) {
        return true;
    }
    return std::abs(row - state_.lastRow) <= 1 && std::abs(col - state_.lastCol) <= 1;
}

bool PracticeRules::IsStuck() const {
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            if (Fits(state_.at(row, col)) && Follows(row, col)) {
                return false;
            }
        }
    }
    return true;
}

Legality PracticeRules::Classify(int row, int col) const {
    if (IsOver() || row < 0 || row >= kSide || col < 0 || col >= kSide) {
        return Legality::Illegal;
    }
    const Square& square = state_.at(row, col);
    const bool fits = Fits(square);
    if (fits && Follows(row, col)) {
        return Legality::Strict;
    }
    if (fits && square.marked) {
        return Legality::Marked;
    }
    // Only now is the whole board scanned, as most clicks are decided above.
    const bool stuck = IsStuck();
    if (square.kind == kReactorKind && (state_.reactorsCharged || stuck)) {
        return Legality::Rescue;
    }
    return fits && stuck ? Legality::Jump : Legality::Illegal;
}

std::vector<RowCol> PracticeRules::LegalPicks() const {
    std::vector<RowCol> picks;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            if (IsLegal(row, col)) {
                picks.push_back({row, col});
            }
        }
    }
    return picks;
}

bool PracticeRules::Pick(int row, int col) {
    const Legality legality = Classify(row, col);
    if (legality == Legality::Illegal) {
        return false;
    }
    Square& square = state_.at(row, col);
    if (square.kind == kReactorKind) {
        state_.reactorsCharged = false;
        state_.picksWithoutJump = 0;
    } else {
        // A marked tile still scores at the old multiplier; the rise pays off later.
        state_.score += square.level * state_.multiplier;
        state_.multiplier += square.marked ? 1 : 0;
        if (legality == Legality::Jump) {
            --state_.lives;
            state_.picksWithoutJump = 0;
        } else if (++state_.picksWithoutJump == kPicksToCharge) {
            state_.reactorsCharged = true;
        }
    }

    state_.freePick = square.marked;
    state_.lastRow = row;
    state_.lastCol = col;
    square = Square{};
    square.style = DrawStyle(random_);
    ++state_.picks;

    state_.current = state_.next;
    state_.next = DrawTile(state_, random_);
    CheckEnding();
    ChargeWhenOnlyReactorsRemain();
    return true;
}

void PracticeRules::ChargeWhenOnlyReactorsRemain() {
    if (IsOver()) {
        return;
    }
    const std::vector<RowCol> picks = LegalPicks();
    // A player who keeps reactors for while they are charged must never be left without a move.
    const bool onlyReactors = std::all_of(picks.begin(), picks.end(), [&](const RowCol& p) {
        return state_.at(p.row, p.col).kind == kReactorKind;
    });
    if (onlyReactors) {
        state_.reactorsCharged = true;
    }
}

void PracticeRules::CheckEnding() {
    if (IsOver()) {
        return;
    }
    const bool cleared = std::all_of(state_.squares.begin(), state_.squares.end(),
                                     [](const Square& s) { return s.kind == kEmptyKind; });
    if (cleared) {
        state_.score += kClearedBonus * state_.multiplier;
        state_.ending = Ending::BoardCleared;
    } else if (state_.lives <= 0) {
        state_.ending = Ending::OutOfLives;
    } else if (LegalPicks().empty()) {
        state_.ending = Ending::NoLegalPick;
    }
}

}  // namespace practice
