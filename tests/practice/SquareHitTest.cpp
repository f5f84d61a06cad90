#include "practice/SquareHit.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/BoardGeometry.h"

namespace {

using practice::RowCol;
using practice::SquareAt;

practice::Point Offset(practice::Point p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

// Points just inside each corner of a diamond, and its centre, belong to that square; the
// corners themselves lie on edges shared with other squares or the outside, and belong to
// none. This pins both the orientation of rows and columns and the size of the diamond.
TEST(PracticeSquareHitTest, EveryDiamondOwnsItsInside) {
    for (int row = 0; row < practice::kSide; ++row) {
        for (int col = 0; col < practice::kSide; ++col) {
            const practice::Point top = practice::SquareTop(row, col);
            const std::optional<RowCol> expected = RowCol{row, col};
            for (practice::Point inside :
                 {Offset(top, 0, 35), Offset(top, 0, 2), Offset(top, 0, 68), Offset(top, -39, 35),
                  Offset(top, 39, 35)}) {
                EXPECT_EQ(SquareAt(inside), expected) << row << "," << col;
            }
            for (practice::Point corner :
                 {top, Offset(top, 0, 70), Offset(top, -42, 35), Offset(top, 42, 35)}) {
                EXPECT_EQ(SquareAt(corner), std::nullopt) << row << "," << col;
            }
        }
    }
    EXPECT_EQ(SquareAt({0, 0}), std::nullopt);
}

// The reader classifies each square at a point of its own, and the program clicks there, so
// that point must lie inside the square it stands for.
TEST(PracticeSquareHitTest, TheReadersClassifyPointsHitTheirSquares) {
    for (int row = 0; row < practice::kSide; ++row) {
        for (int col = 0; col < practice::kSide; ++col) {
            const Point p = ClassifyPoint(row, col);
            EXPECT_EQ(SquareAt({p.x, p.y}), (std::optional<RowCol>{RowCol{row, col}}));
        }
    }
}

// The page is scaled around its top-left corner, so the zoom is undone before the game's
// offset is taken off; the division truncates.
TEST(PracticeSquareHitTest, PageToGameUndoesTheZoomFirst) {
    struct Case {
        practice::Point page;
        int zoomPercent;
        practice::Point game;
    };
    const Case cases[] = {
        {{160, 190}, 100, {100, 50}},
        {{200, 200}, 125, {100, 20}},
        {{111, 199}, 110, {40, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(practice::PageToGame(c.page, c.zoomPercent), c.game) << c.zoomPercent;
    }
}

}  // namespace
