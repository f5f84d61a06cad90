#include <gtest/gtest.h>

#include "engine/BoardGeometry.h"
#include "engine/BoardState.h"
#include "engine/Move.h"

namespace {

void ExpectResetState(const BoardState& s) {
    for (const Cell& cell : s.cells) {
        EXPECT_EQ(cell, (Cell{KIND_EMPTY, 1, false}));
    }
    EXPECT_EQ(s.current, (Cell{KIND_EMPTY, 1, false}));
    EXPECT_EQ(s.next, (Cell{KIND_EMPTY, 1, false}));
    EXPECT_EQ(s.lastRow, -1);
    EXPECT_EQ(s.lastCol, -1);
    EXPECT_FALSE(s.freePick);
}

TEST(BoardState, NewAndResetStatesAreEmpty) {
    const BoardState fresh;
    ExpectResetState(fresh);
    EXPECT_FALSE(fresh.reactorActive);

    BoardState used;
    used.at(2, 3) = Cell{8, 3, true};
    used.current = Cell{5, 2, true};
    used.next = Cell{18, 1, false};
    used.lastRow = 2;
    used.lastCol = 3;
    used.freePick = true;
    used.reactorActive = true;
    used.Reset();
    ExpectResetState(used);
    EXPECT_TRUE(used.reactorActive) << "a reset leaves the reactor state alone";
}

TEST(BoardState, CellsAreRowMajor) {
    BoardState s;
    s.at(1, 4).kind = 8;
    EXPECT_EQ(s.cells[1 * 6 + 4].kind, 8);
}

TEST(BoardGeometry, SquaresMapToEveryCoordinateSystem) {
    struct Row {
        int row, col;
        Point reference, classify, secondary, click, viewHint;
    };
    const Row rows[] = {
        {0, 0, {256, 26}, {240, 46}, {266, 52}, {276, 52}, {100, 14}},
        {5, 0, {466, 201}, {450, 221}, {476, 227}, {486, 227}, {170, 84}},
        {0, 5, {46, 201}, {30, 221}, {56, 227}, {66, 227}, {30, 84}},
        {5, 5, {256, 376}, {240, 396}, {266, 402}, {276, 402}, {100, 154}},
        {2, 3, {214, 201}, {198, 221}, {224, 227}, {234, 227}, {86, 84}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "square " << r.row << "," << r.col);
        EXPECT_EQ(SquareReference(r.row, r.col), r.reference);
        EXPECT_EQ(ClassifyPoint(r.row, r.col), r.classify);
        EXPECT_EQ(SecondaryClassifyPoint(r.row, r.col), r.secondary);
        EXPECT_EQ(ClickPoint(r.row, r.col), r.click);
        EXPECT_EQ(ViewHintPoint(r.row, r.col), r.viewHint);
        // Game coordinates start 36 left of and 6 above the capture, so a click lands on the
        // point where the kind is classified.
        EXPECT_EQ(r.click, (Point{r.classify.x + 36, r.classify.y + 6}));
    }
}

TEST(Move, HintCarriesItsDrawAndClickPoints) {
    const Move hint = MakeHintMove(5, 5);
    EXPECT_EQ(hint.viewX, 100);
    EXPECT_EQ(hint.viewY, 154);
    EXPECT_EQ(hint.gameX, 276);
    EXPECT_EQ(hint.gameY, 402);
    EXPECT_EQ(hint.row, 5);
    EXPECT_EQ(hint.col, 5);
    EXPECT_FALSE(hint.marked);
    EXPECT_EQ(hint.value, 1);
}

}  // namespace
