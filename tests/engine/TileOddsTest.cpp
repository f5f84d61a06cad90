#include "engine/TileOdds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/DealWatch.h"
#include "engine/TileOddsStore.h"
#include "tests/engine/BoardPicture.h"
#include "tests/settings/TempDir.h"

namespace {

// Plain kinds 1 and 2 and a reactor.
const char* const kTwoKinds = R"(
        cur=1 next=2
        1   2   .   .   .   .
        .   .   .   .   .   .
        .   .   .   9   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)";

struct OddsCase {
    const char* name;
    int ones, twos, wilds;
    // The chances expected for kind 1, kind 2 and the wild tile.
    double one, two, wild;
};

// From an even spread over the two kinds and the wild tile towards what was dealt.
const OddsCase kOddsCases[] = {
    {"NothingSeenIsAnEvenSpread", 0, 0, 0, 1 / 3.0, 1 / 3.0, 1 / 3.0},
    {"EvenKindsAndFewWildTiles", 460, 460, 80, 0.46, 0.46, 0.08},
    {"OneKindTwiceAsOften", 600, 300, 0, 0.664, 0.333, 0.003},
    {"OnlyWildTiles", 0, 0, 992, 0.0027, 0.0027, 0.995},
};

TEST(TileOdds, LearnFromAnEvenStart) {
    const BoardState board = ParseBoard(kTwoKinds);
    for (const OddsCase& c : kOddsCases) {
        SCOPED_TRACE(c.name);
        TileOdds odds;
        for (int i = 0; i < c.ones; ++i)
            odds.Observe(1, board);
        for (int i = 0; i < c.twos; ++i)
            odds.Observe(2, board);
        for (int i = 0; i < c.wilds; ++i)
            odds.Observe(KIND_WILD, board);
        // Neither a reactor nor a kind missing from the board is ever dealt.
        odds.Observe(KIND_REACTOR, board);
        odds.Observe(5, board);
        odds.Observe(KIND_UNKNOWN, board);

        TileOdds::Outcomes outcomes{};
        ASSERT_EQ(odds.Estimate(board, outcomes), 3);
        EXPECT_EQ(outcomes[0].kind, 1);
        EXPECT_EQ(outcomes[1].kind, 2);
        EXPECT_EQ(outcomes[2].kind, KIND_WILD);
        EXPECT_NEAR(outcomes[0].chance, c.one, 0.005);
        EXPECT_NEAR(outcomes[1].chance, c.two, 0.005);
        EXPECT_NEAR(outcomes[2].chance, c.wild, 0.005);
        EXPECT_NEAR(outcomes[0].chance + outcomes[1].chance + outcomes[2].chance, 1, 1e-9);
        EXPECT_EQ(odds.GetCounts().dealt, c.ones + c.twos + c.wilds);
    }
}

TEST(TileOdds, ABoardWithoutPlainKindsIsDealtTheWildTile) {
    TileOdds odds;
    odds.Observe(1, ParseBoard(kTwoKinds));
    TileOdds::Outcomes outcomes{};
    ASSERT_EQ(odds.Estimate(BoardState{}, outcomes), 1);
    EXPECT_EQ(outcomes[0].kind, KIND_WILD);
    EXPECT_EQ(outcomes[0].chance, 1);
}

// A reading as the watch sees it: the squares that hold a 1, the tiles in hand, the last pick.
struct Reading {
    std::vector<int> tiles;  // squares (row-major) holding a kind-1 tile
    int current;
    int next;
    int lastSquare;  // -1: none
};

BoardState MakeReading(const Reading& r) {
    BoardState board;
    for (int square : r.tiles) {
        board.cells[square].kind = 1;
    }
    board.cells[35].kind = 2;
    board.current.kind = r.current;
    board.next.kind = r.next;
    if (r.lastSquare >= 0) {
        board.lastRow = r.lastSquare / kBoardSize;
        board.lastCol = r.lastSquare % kBoardSize;
    }
    return board;
}

struct WatchCase {
    const char* name;
    std::vector<Reading> readings;
    double dealt;
    double wild;
};

const WatchCase kWatchCases[] = {
    {"NewGameDealsCurrentAndNext", {{{0, 1, 2}, 1, 18, -1}}, 2, 1},
    {"ARepeatedReadingTeachesNothing",
     {{{0, 1, 2}, 1, 2, -1}, {{0, 1, 2}, 1, 2, -1}, {{0, 1, 2}, 1, 2, -1}},
     2,
     0},
    {"EachPickDealsTheNextTile",
     {{{0, 1, 2}, 1, 2, -1}, {{1, 2}, 2, 18, 0}, {{2}, 18, 1, 1}, {{2}, 18, 1, 1}},
     4,
     1},
    {"APickMissedBetweenReadingsTeachesNothing", {{{0, 1, 2}, 1, 2, -1}, {{2}, 1, 1, 1}}, 2, 0},
    {"AGameJoinedAfterItsStartWaitsForAPick", {{{1, 2}, 1, 1, 0}, {{2}, 1, 18, 1}}, 1, 1},
    {"ANextTileThatDidNotMoveIntoHandIsAMisreading",
     {{{0, 1, 2}, 1, 2, -1}, {{1, 2}, 1, 1, 0}},
     2,
     0},
    {"UnreadTilesAreIgnored", {{{0, 1, 2}, KIND_UNKNOWN, 1, -1}}, 1, 0},
    {"TheNextGameStartsAgain",
     {{{0, 1, 2}, 1, 2, -1}, {{1, 2}, 2, 1, 0}, {{0, 1, 2, 3}, 1, 1, -1}},
     5,
     0},
};

TEST(DealWatch, CountsEachDealtTileOnce) {
    for (const WatchCase& c : kWatchCases) {
        SCOPED_TRACE(c.name);
        TileOdds odds;
        DealWatch watch;
        for (const Reading& reading : c.readings) {
            watch.Notice(MakeReading(reading), odds);
        }
        EXPECT_EQ(odds.GetCounts().dealt, c.dealt);
        EXPECT_EQ(odds.GetCounts().wild, c.wild);
    }
}

TEST(TileOddsStore, KeepsTheCountsInTheSettingsFile) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    EXPECT_EQ(LoadTileOdds(config), TileOdds::Counts{}) << "no file: nothing learned";

    TileOdds::Counts counts;
    counts.dealt = 120;
    counts.wild = 9;
    counts.seen[1] = 70;
    counts.expected[1] = 55.5;
    counts.seen[17] = 41;
    counts.expected[17] = 55.5;
    ASSERT_TRUE(SaveTileOdds(config, counts));
    EXPECT_EQ(LoadTileOdds(config), counts);
    EXPECT_EQ(config.GetString("TileOdds", "Seen17", ""), "41.000");
}

TEST(TileOddsStore, DamagedCountsAreReadAsNothingLearned) {
    TempDir dir;
    {
        std::ofstream file(dir.File("Tavrel.ini"));
        file << "[TileOdds]\nDealt=-4\nWild=many\nSeen1=12.5\nEven1=nan\n";
    }
    const TileOdds::Counts counts = LoadTileOdds(CConfig(dir.File("Tavrel.ini")));
    EXPECT_EQ(counts.dealt, 0);
    EXPECT_EQ(counts.wild, 0);
    EXPECT_EQ(counts.seen[1], 12.5);
    EXPECT_EQ(counts.expected[1], 0);
}

}  // namespace
