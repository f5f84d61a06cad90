#include "practice/SquareHit.h"

#include <cstdlib>

namespace practice {

std::optional<RowCol> SquareAt(Point game) {
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Point top = SquareTop(row, col);
            const int dx = std::abs(game.x - top.x);
            const int dy = std::abs(game.y - (top.y + kSquareHalfHeight));
            // Inside the diamond: dx / half width + dy / half height < 1.
            if (dx * kSquareHalfHeight + dy * kSquareHalfWidth <
                kSquareHalfWidth * kSquareHalfHeight) {
                return RowCol{row, col};
            }
        }
    }
    return std::nullopt;
}

}  // namespace practice
