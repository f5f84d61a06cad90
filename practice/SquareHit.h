#pragma once

#include <optional>

#include "practice/GameState.h"
#include "practice/PracticeLayout.h"

// Where a click lands: from page points to game points, and from game points to squares.

namespace practice {

// The game point under a page point while the page is shown at `zoomPercent`: the page is
// scaled around its top-left corner, and integer division is what the page itself does.
constexpr Point PageToGame(Point page, int zoomPercent) {
    return {page.x * 100 / zoomPercent - kGameInPage.x, page.y * 100 / zoomPercent - kGameInPage.y};
}

// The square whose diamond contains `game`; none off the board and on the diamonds' edges,
// where two squares meet.
std::optional<RowCol> SquareAt(Point game);

}  // namespace practice
