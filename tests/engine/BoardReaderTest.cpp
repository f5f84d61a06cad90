#include "engine/BoardReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/BoardGeometry.h"
#include "tests/engine/ReadingDots.h"
#include "tests/engine/TestPictures.h"

namespace {

using Square = std::pair<int, int>;  // row, col; (-1, -1) for none

constexpr Point kCurrent{370, 36};
constexpr Point kNext{425, 81};
constexpr Point kNoLastPick{118, 64};

// The secondary classification point of a tile classified at p.
constexpr Point Secondary(Point p) {
    return {p.x + 26, p.y + 6};
}

// RGB (27, 184, 217), the last-pick marker's colour, with its red raised by `distance`.
constexpr std::uint32_t MarkerColour(int distance) {
    return static_cast<std::uint32_t>(27 + distance) | (184u << 8) | (217u << 16);
}

class BoardReaderTest : public testing::Test {
  protected:
    BoardState Read(BoardState board) const {
        reader_.ReadPlayingBoard(capture_.Bitmap(), &board);
        return board;
    }

    static BoardState WithLastPick(Square square) {
        BoardState board;
        board.lastRow = square.first;
        board.lastCol = square.second;
        return board;
    }

    // `count` pixels of the marker's colour, `distance` away from it, in the square's marker
    // area (x from X - 22 to X - 1, y from Y - 4 to Y + 19): the four corners first.
    void PaintMarkerPixels(Square square, int count, int distance) {
        const Point ref = SquareReference(square.first, square.second);
        std::vector<Point> points = {{ref.x - 22, ref.y - 4},
                                     {ref.x - 1, ref.y - 4},
                                     {ref.x - 22, ref.y + 19},
                                     {ref.x - 1, ref.y + 19}};
        for (int x = ref.x - 20; points.size() < static_cast<std::size_t>(count); ++x) {
            points.push_back({x, ref.y + 7});
        }
        for (int i = 0; i < count; ++i) {
            capture_.Paint(points[i], MarkerColour(distance));
        }
    }

    // Marker-coloured pixels just outside each side of the square's marker area.
    void PaintMarkerPixelsAround(Square square) {
        const Point ref = SquareReference(square.first, square.second);
        for (const Point p : {Point{ref.x - 23, ref.y}, Point{ref.x, ref.y + 5},
                              Point{ref.x - 10, ref.y - 5}, Point{ref.x - 10, ref.y + 20}}) {
            capture_.Paint(p, MarkerColour(0));
        }
    }

    void PaintAtReference(std::uint16_t id, Square square, int distance = 0) {
        dots_.Paint(capture_, id, SquareReference(square.first, square.second), distance);
    }

    ReadingDots dots_;
    BoardReader reader_{dots_.Templates()};
    TestCapture capture_{510, 440};
};

TEST_F(BoardReaderTest, SquaresAreReadIntoTheirCells) {
    const std::pair<std::uint16_t, int> looks[] = {
        {3001, 1},  {3002, 2},  {3006, 6},  {3008, 8},  {3009, 9},  {3010, 10}, {3011, 11},
        {3012, 12}, {3013, 13}, {3014, 14}, {3016, 16}, {3017, 17}, {3019, 19}, {3000, 0},
    };
    const std::uint16_t marks[] = {5111, 5112, 5113, 5114, 5115, 5120, 5141};
    BoardState before;
    before.cells.fill(Cell{17, 3, true});
    BoardState expected;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const int i = row * kBoardSize + col;
            const auto [id, kind] = looks[i % std::size(looks)];
            dots_.Paint(capture_, id, ClassifyPoint(row, col));
            const int level = 1 + (row + 2 * col) % 3;
            if (level > 1) {
                PaintAtReference(level == 2 ? 5108 : 5109, {row, col});
            }
            const bool marked = (row + col) % 4 == 0;
            if (marked) {
                PaintAtReference(marks[i % std::size(marks)], {row, col});
            }
            expected.at(row, col) = Cell{kind, level, marked};
        }
    }
    const BoardState read = Read(before);
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            EXPECT_EQ(read.at(row, col), expected.at(row, col)) << "square " << row << "," << col;
        }
    }
}

TEST_F(BoardReaderTest, AnUnclassifiedSquareIsStoredEmptyWhateverElseItShows) {
    PaintAtReference(5109, {2, 4});
    PaintAtReference(5111, {2, 4});
    BoardState before;
    before.at(2, 4) = Cell{8, 3, true};
    const BoardState read = Read(before);
    EXPECT_EQ(read.at(2, 4), (Cell{KIND_EMPTY, 1, false}));
}

TEST_F(BoardReaderTest, GreenLooksAreStoredAsKind5) {
    struct Look {
        std::uint16_t id;
        bool secondary;
    };
    // 3004 and 5128 read kind 4; 3015, 5122 and 5133 read kind 15.
    const Look looks[] = {{3004, false}, {5128, true}, {3015, false}, {5122, false}, {5133, true}};
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "template " << look.id);
        capture_ = TestCapture(510, 440);
        const auto at = [&](Point p) { return look.secondary ? Secondary(p) : p; };
        dots_.Paint(capture_, look.id, at(ClassifyPoint(3, 2)));
        dots_.Paint(capture_, look.id, at(kCurrent));
        dots_.Paint(capture_, look.id, at(kNext));
        const BoardState read = Read(BoardState{});
        EXPECT_EQ(read.at(3, 2).kind, 5);
        EXPECT_EQ(read.current.kind, 5);
        EXPECT_EQ(read.next.kind, 5);
    }
}

TEST_F(BoardReaderTest, CurrentAndNextTilesUseTheirOwnTolerances) {
    struct Case {
        const char* name;
        std::uint16_t id;
        Point at;
        int distance;
        int current;
        int next;
    };
    const Case cases[] = {
        {"ordinary current within 125", 3008, kCurrent, 125, 8, KIND_EMPTY},
        {"ordinary current beyond 125 stays unknown", 3008, kCurrent, 126, KIND_UNKNOWN,
         KIND_EMPTY},
        {"ordinary next within 70", 3008, kNext, 70, KIND_EMPTY, 8},
        {"ordinary next beyond 70", 3008, kNext, 71, KIND_EMPTY, KIND_UNKNOWN},
        {"empty next keeps 50", 3000, kNext, 50, KIND_EMPTY, 0},
        {"wild next keeps 150", 3018, kNext, 150, KIND_EMPTY, 18},
        {"green next keeps 75", 3005, kNext, 75, KIND_EMPTY, 5},
        {"green 4 next keeps 75", 3004, kNext, 75, KIND_EMPTY, 5},
        {"green 15 next keeps 75", 3015, kNext, 75, KIND_EMPTY, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture_ = TestCapture(510, 440);
        dots_.Paint(capture_, c.id, c.at, c.distance);
        // An empty square's look where the other tile is read, so that both are known.
        dots_.Paint(capture_, 3000, c.at.x == kCurrent.x ? kNext : kCurrent);
        const BoardState read = Read(BoardState{});
        EXPECT_EQ(read.current.kind, c.current);
        EXPECT_EQ(read.next.kind, c.next);
    }
}

TEST_F(BoardReaderTest, CurrentAndNextGetNoLevelOrMark) {
    for (const Point at : {kCurrent, kNext}) {
        dots_.Paint(capture_, 3008, at);
        dots_.Paint(capture_, 5108, at);
        dots_.Paint(capture_, 5111, at);
    }
    BoardState before;
    before.current = Cell{1, 3, true};
    before.next = Cell{1, 3, true};
    const BoardState read = Read(before);
    EXPECT_EQ(read.current, (Cell{8, 1, false}));
    EXPECT_EQ(read.next, (Cell{8, 1, false}));
}

TEST_F(BoardReaderTest, LastPick) {
    struct Case {
        const char* name;
        std::function<void()> paint;
        Square before;
        Square expected;
    };
    const Square previous{4, 2};
    const Square none{-1, -1};
    std::vector<Case> cases = {
        {"no marker keeps the previous pick", [] {}, previous, previous},
        {"no marker and no previous pick", [] {}, none, none},
        {"11 pixels of the marker colour, corners included",
         [&] {
             PaintMarkerPixels({1, 4}, 11, 0);
         },
         previous,
         {1, 4}},
        {"10 pixels are not enough",
         [&] {
             PaintMarkerPixels({1, 4}, 10, 0);
         },
         previous, previous},
        {"a pixel 49 away counts",
         [&] {
             PaintMarkerPixels({1, 4}, 11, 49);
         },
         previous,
         {1, 4}},
        {"a pixel 50 away does not count",
         [&] {
             PaintMarkerPixels({1, 4}, 11, 50);
         },
         previous, previous},
        {"pixels just outside the area do not count",
         [&] {
             PaintMarkerPixels({1, 4}, 10, 0);
             PaintMarkerPixelsAround({1, 4});
         },
         previous, previous},
        {"the first square in column order wins over a later row-major one",
         [&] {
             PaintAtReference(5116, {3, 0});
             PaintAtReference(5116, {0, 1});
         },
         previous,
         {3, 0}},
        {"colour pixels on an earlier square win over a template on a later one",
         [&] {
             PaintMarkerPixels({5, 1}, 11, 0);
             PaintAtReference(5117, {0, 2});
         },
         previous,
         {5, 1}},
        {"a template on an earlier square wins over colour pixels on a later one",
         [&] {
             PaintAtReference(5118, {1, 3});
             PaintMarkerPixels({4, 3}, 11, 0);
         },
         previous,
         {1, 3}},
        {"the no-last-pick indicator clears a found pick",
         [&] {
             PaintAtReference(5116, {2, 3});
             dots_.Paint(capture_, 5119, kNoLastPick, 70);
         },
         previous, none},
        {"the no-last-pick indicator clears the previous pick",
         [&] { dots_.Paint(capture_, 5119, kNoLastPick, 70); }, previous, none},
        {"the no-last-pick indicator beyond 70 does not",
         [&] {
             PaintAtReference(5116, {2, 3});
             dots_.Paint(capture_, 5119, kNoLastPick, 71);
         },
         previous,
         {2, 3}},
    };
    for (const std::uint16_t id : {5116, 5117, 5118}) {
        cases.push_back({"a marker template within 70",
                         [&, id] {
                             PaintAtReference(id, {2, 3}, 70);
                         },
                         previous,
                         {2, 3}});
        cases.push_back({"a marker template beyond 70",
                         [&, id] {
                             PaintAtReference(id, {2, 3}, 71);
                         },
                         previous, previous});
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i << ": " << c.name);
        capture_ = TestCapture(510, 440);
        c.paint();
        const BoardState read = Read(WithLastPick(c.before));
        EXPECT_EQ((Square{read.lastRow, read.lastCol}), c.expected);
    }
}

TEST_F(BoardReaderTest, ReactorActiveTellsWhetherAnyTileOfThisReadingShowedACharge) {
    struct Case {
        const char* name;
        std::function<void()> paint;
        bool expected;
    };
    const Case cases[] = {
        {"no gauge: an earlier charge is forgotten", [] {}, false},
        {"an uncharged gauge", [&] { dots_.Paint(capture_, 3023, ClassifyPoint(4, 1)); }, false},
        {"a charged gauge on the first square read stays reported",
         [&] { dots_.Paint(capture_, 3034, ClassifyPoint(0, 0)); }, true},
        {"a charged gauge on the last square read",
         [&] { dots_.Paint(capture_, 3034, ClassifyPoint(5, 5)); }, true},
        {"a charged gauge as the current tile", [&] { dots_.Paint(capture_, 3034, kCurrent); },
         true},
        {"a charged gauge as the next tile", [&] { dots_.Paint(capture_, 3034, kNext); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture_ = TestCapture(510, 440);
        c.paint();
        BoardState before;
        before.reactorActive = true;
        EXPECT_EQ(Read(before).reactorActive, c.expected);
    }
}

TEST_F(BoardReaderTest, FreePickIndicators) {
    struct Case {
        const char* name;
        std::uint16_t id;
        Point at;
        int distance;
        bool expected;
    };
    const Case cases[] = {
        {"first indicator within 70", 5142, {365, 13}, 70, true},
        {"first indicator beyond 70", 5142, {365, 13}, 71, false},
        {"second indicator within 90", 5144, {362, 20}, 90, true},
        {"second indicator beyond 90", 5144, {362, 20}, 91, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture_ = TestCapture(510, 440);
        dots_.Paint(capture_, c.id, c.at, c.distance);
        BoardState before;
        before.freePick = !c.expected;
        EXPECT_EQ(Read(before).freePick, c.expected);
    }
}

}  // namespace
