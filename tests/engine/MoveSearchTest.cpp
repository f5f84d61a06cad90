#include "engine/MoveSearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/MoveChooser.h"
#include "engine/SearchBudget.h"
#include "tests/engine/BoardPicture.h"

namespace {

using Square = std::optional<std::pair<int, int>>;

struct SearchCase {
    const char* name;
    const char* picture;
    int useActiveReactorOnly;
    Square expected;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) {
    return out << c.name;
}

const SearchCase kSearchCases[] = {
    {"IsolatedHighTileIsTakenBeforeTheLookAhead",
     R"(
        cur=5 next=5
        5   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5:3 .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     0,
     {{3, 3}}},
    {"AnyMarkedTileStopsTheQuickPick",
     R"(
        cur=5 next=5
        5   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5:3 .   .
        .   .   .   .   .   .
        8*  .   .   .   .   .)",
     0,
     {{0, 0}}},
    // Without marks the highest L1 + 10 x L2 wins (the first of the two 33s); with a mark
    // anywhere the lowest L2 + 10 x L1 wins.
    {"UnmarkedBoardPrefersTheHighestPairFirstOfEquals",
     R"(
        cur=5 next=5
        5:3 .   .   .   .   .
        .   5:3 .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   5   .
        .   .   .   .   .   5)",
     0,
     {{0, 0}}},
    {"MarkedBoardPrefersTheLowestPair",
     R"(
        cur=5 next=5
        5:3 .   .   .   .   .
        .   5:3 .   .   .   .
        .   .   .   .   .   .
        8*  .   .   .   .   .
        .   .   .   .   5   .
        .   .   .   .   .   5)",
     0,
     {{4, 4}}},
    {"EqualScoresPreferTheUnmarkedPick",
     R"(
        cur=5 next=5
        5*  5   5   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     0,
     {{0, 1}}},
    {"FreePickAllowsAnySquareOfTheKind",
     R"(
        cur=5 next=8 last=0,0 free
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   8   5:2)",
     0,
     {{5, 5}}},
    {"WithoutNextTheBestSinglePickWins",
     R"(
        cur=5 next=0
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   5:2 8   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     0,
     {{2, 2}}},
    {"WildCurrentAcceptsEveryKindNextToTheLastPick",
     R"(
        cur=18 next=5 last=2,2
        5:3 .   .   .   .   .
        .   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   10:2 .  .
        .   .   .   .   12  .
        .   .   .   .   .   .)",
     0,
     {{1, 1}}},
    {"MarkedTilesAwayFromTheLastPickAreLookedAheadFrom",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   8:2
        .   .   .   .   5:3* .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   5*  .
        .   .   .   .   .   .)",
     0,
     {{4, 4}}},
    {"FirstMarkedTileWhenNoneHasAFollowUp",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   .
        .   .   .   .   5:3* .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   5*  .
        .   .   .   .   .   9)",
     0,
     {{1, 4}}},
    {"ReactorWhenNoTileOfTheKindIsLegal",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   9   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     0,
     {{2, 2}}},
    {"InactiveReactorIsSkippedWhenOnlyActiveOnesCount",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   9   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     1,
     {{3, 5}}},
    {"ActiveReactorCountsWhenOnlyActiveOnesCount",
     R"(
        cur=5 next=8 last=0,0 reactor
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   9   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     1,
     {{2, 2}}},
    {"UnknownCurrentKindLeavesOnlyTheReactor",
     R"(
        cur=-1 next=8
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     0,
     {{5, 5}}},
    // Far from the last pick: the lowest L2 + 10 x L1 over every tile of the kind.
    {"TilesAwayFromTheLastPickAreScoredLowestFirst",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   .
        .   .   .   5:2 .   .
        8:3 .   .   .   8   .
        5:3 8:3 .   .   .   .)",
     0,
     {{3, 3}}},
    {"FirstTileOfTheKindWhenNothingFollowsIt",
     R"(
        cur=5 next=8 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   5:2 .
        .   .   .   .   .   .
        .   5:3 .   .   .   .
        .   .   .   .   .   .)",
     0,
     {{2, 4}}},
    {"EmptyBoardHasNoMove", R"(
        cur=5 next=5
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     0, std::nullopt},
    {"NoMatchingTileAndNoReactorHasNoMove", R"(
        cur=5 next=5
        8   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   10  .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   12)",
     0, std::nullopt},
};

class FindBestMoveTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindBestMoveTest, ChoosesTheExpectedSquare) {
    const SearchCase& c = GetParam();
    const BoardState board = ParseBoard(c.picture);
    int row = -7;
    int col = -7;
    const bool found = FindBestMove(board, c.useActiveReactorOnly, &row, &col);
    if (c.expected) {
        ASSERT_TRUE(found);
        EXPECT_EQ(std::make_pair(row, col), *c.expected);
    } else {
        EXPECT_FALSE(found);
        EXPECT_EQ(std::make_pair(row, col), std::make_pair(-7, -7)) << "untouched on failure";
    }
}

// With the look-ahead off the chooser is the move search itself, whatever odds it has learned
// and however much time it is given.
TEST_P(FindBestMoveTest, LookAheadOffChoosesTheSame) {
    const SearchCase& c = GetParam();
    const BoardState board = ParseBoard(c.picture);
    MoveChooser chooser;
    chooser.NoticeReading(board);
    for (const int microseconds : {0, 1000}) {
        DeadlineBudget budget{std::chrono::microseconds(microseconds)};
        int row = -7;
        int col = -7;
        const bool found = chooser.Choose(board, c.useActiveReactorOnly, 0, budget, &row, &col);
        ASSERT_EQ(found, c.expected.has_value());
        EXPECT_EQ(std::make_pair(row, col), c.expected.value_or(std::make_pair(-7, -7)));
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, FindBestMoveTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanPick, FollowsThePickRules) {
    const BoardState board = ParseBoard(R"(
        cur=5 next=8 last=2,2
        5   .   .   .   .   .
        .   5   8   .   .   .
        .   .   5   .   .   .
        .   .   .   5   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)");
    struct Row {
        int row, col;
        bool free, wild, noLast;
        bool expected;
    };
    const Row rows[] = {
        {1, 1, false, false, false, true},   // a neighbour of the kind
        {3, 3, false, false, false, true},   // diagonal neighbour
        {1, 2, false, false, false, false},  // a neighbour of another kind
        {1, 2, false, true, false, true},    // ... which a wild current accepts
        {0, 0, false, false, false, false},  // not a neighbour
        {0, 0, true, false, false, true},    // ... but a free pick
        {5, 5, false, false, true, true},    // no last pick: anywhere
        {2, 2, true, true, false, false},    // never the last-picked square itself
    };
    for (const Row& r : rows) {
        BoardState s = board;
        s.freePick = r.free;
        if (r.wild) {
            s.current.kind = KIND_WILD;
        }
        if (r.noLast) {
            s.lastRow = s.lastCol = -1;
        }
        EXPECT_EQ(CanPick(s, r.row, r.col), r.expected)
            << "(" << r.row << "," << r.col << ") free=" << r.free << " wild=" << r.wild;
    }
}

TEST(IsIsolated, NeedsEmptyNeighboursAndNoMarkAnywhere) {
    const BoardState board = ParseBoard(R"(
        cur=5 next=8
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   5   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   8
        .   .   .   .   8   .)");
    EXPECT_TRUE(IsIsolated(board, 0, 0)) << "corner with empty neighbours";
    EXPECT_TRUE(IsIsolated(board, 2, 2));
    EXPECT_FALSE(IsIsolated(board, 5, 5)) << "diagonal and side neighbours count";
    BoardState marked = board;
    marked.at(5, 4).marked = true;
    EXPECT_FALSE(IsIsolated(marked, 0, 0)) << "a mark anywhere on the board";
}

TEST(Simulate, MovesNextIntoCurrentAndEmptiesThePickedSquare) {
    BoardState board = ParseBoard(R"(
        cur=5 next=8
        .   .   .   .   .   .
        .   5:3* .  .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)");
    board.next.level = 2;
    board.next.marked = true;
    const BoardState after = Simulate(board, 1, 1);
    EXPECT_EQ(after.current, (Cell{8, 2, true}));
    EXPECT_EQ(after.next.kind, KIND_EMPTY);
    EXPECT_EQ(after.at(1, 1), (Cell{KIND_EMPTY, 3, true})) << "level and mark stay";
    EXPECT_EQ(after.lastRow, 1);
    EXPECT_EQ(after.lastCol, 1);
    EXPECT_TRUE(after.freePick) << "picking a marked tile frees the next pick";
    EXPECT_EQ(board.at(1, 1).kind, 5) << "the original is not changed";
}

TEST(Pickers, PreferUnmarkedEntriesThenTheFirstOfEquals) {
    struct Row {
        const char* what;
        MoveList list;
        Square highest, lowest;
    };
    auto entry = [](int row, bool marked, int value) {
        return Move{.row = row, .col = 0, .marked = marked, .value = value};
    };
    const Row rows[] = {
        {"empty", {}, std::nullopt, std::nullopt},
        {"ties go to the first", {entry(0, false, 2), entry(1, false, 2)}, {{0, 0}}, {{0, 0}}},
        {"unmarked beats a better marked entry",
         {entry(0, true, 30), entry(1, false, 20), entry(2, true, 10)},
         {{1, 0}},
         {{1, 0}}},
        {"only marked entries are still used",
         {entry(0, true, 5), entry(1, true, 7)},
         {{1, 0}},
         {{0, 0}}},
        {"a value of 0 is never the highest", {entry(0, false, 0)}, std::nullopt, {{0, 0}}},
        {"a value of 100 is never the lowest", {entry(0, false, 100)}, {{0, 0}}, std::nullopt},
        {"strictly better replaces",
         {entry(0, false, 1), entry(1, false, 3), entry(2, false, 2)},
         {{1, 0}},
         {{0, 0}}},
    };
    for (const Row& r : rows) {
        int row = -1, col = -1;
        Square got = PickHighest(r.list, &row, &col) ? Square{{row, col}} : std::nullopt;
        EXPECT_EQ(got, r.highest) << "PickHighest: " << r.what;
        got = PickLowest(r.list, &row, &col) ? Square{{row, col}} : std::nullopt;
        EXPECT_EQ(got, r.lowest) << "PickLowest: " << r.what;
    }
}

// Whatever the board, the search picks a legal square whenever one exists and no marked tile
// of the current kind offers a way around the rules, never picks an empty square, and gives
// up only when no tile of the current kind and no usable reactor is left.
TEST(FindBestMove, RandomBoardsKeepTheRules) {
    std::mt19937 random(20261212);
    const int kinds[] = {0, 0, 0, 1, 2, 5, 8, 9, 18};
    for (int round = 0; round < 5000; ++round) {
        BoardState board;
        for (Cell& cell : board.cells) {
            cell.kind = kinds[random() % std::size(kinds)];
            cell.level = 1 + static_cast<int>(random() % 3);
            cell.marked = cell.kind != 0 && random() % 8 == 0;
        }
        board.current.kind = kinds[3 + random() % 6];
        board.next.kind = kinds[random() % std::size(kinds)];
        if (random() % 4 != 0) {
            board.lastRow = static_cast<int>(random() % 6);
            board.lastCol = static_cast<int>(random() % 6);
        }
        board.freePick = random() % 5 == 0;
        board.reactorActive = random() % 2 == 0;
        const int activeOnly = static_cast<int>(random() % 2);

        bool anyLegal = false;
        bool anyOfKind = false;
        bool usableReactor = false;
        bool markedOfKind = false;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const Cell& cell = board.at(r, c);
                const bool ofKind = cell.kind != 0 && (cell.kind == board.current.kind ||
                                                       board.current.kind == KIND_WILD);
                anyOfKind |= ofKind;
                markedOfKind |= ofKind && cell.marked;
                anyLegal |= cell.kind != 0 && CanPick(board, r, c);
                usableReactor |=
                    cell.kind == KIND_REACTOR && (activeOnly == 0 || board.reactorActive);
            }
        }

        int row = -1, col = -1;
        const bool found = FindBestMove(board, activeOnly, &row, &col);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(found, anyOfKind || usableReactor);
        if (!found) {
            continue;
        }
        ASSERT_NE(board.at(row, col).kind, KIND_EMPTY);
        if (anyLegal && !markedOfKind) {
            EXPECT_TRUE(CanPick(board, row, col)) << "(" << row << "," << col << ")";
        }
    }
}

}  // namespace
