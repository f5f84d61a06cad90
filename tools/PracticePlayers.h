#pragma once

#include <optional>

#include "engine/BoardState.h"
#include "practice/PracticeRules.h"
#include "practice/Random.h"

// Players for the practice game, working on its true state: the move search, given the board
// as a perfect reading would report it, and a player who picks any legal square at random.

namespace players {

// The position as the reader reports it: styles folded away (kind 5 stays 5), the reactors
// active while they are charged.
BoardState ToBoardState(const practice::GameState& state);

// The square the move search chooses; none when it finds none.
std::optional<practice::RowCol> SearchChoice(const practice::PracticeRules& rules,
                                             int useActiveReactorOnly);

// A legal square, each equally likely. The game must not be over.
practice::RowCol RandomChoice(const practice::PracticeRules& rules, practice::Random& random);

}  // namespace players
