#include "engine/LookAheadSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/DealWatch.h"
#include "engine/MoveSearch.h"
#include "engine/SearchBudget.h"
#include "engine/TileOdds.h"
#include "practice/PracticeRules.h"
#include "practice/Random.h"
#include "tests/engine/BoardPicture.h"
#include "tests/practice/PositionPicture.h"
#include "tools/PracticePlayers.h"

namespace {

using practice::PracticeRules;

// A budget that is never spent, so that a search goes as deep as it is asked.
class Unlimited final : public SearchBudget {
  public:
    bool Spent() override { return false; }
};

// A budget spent after it has been asked `looks` times.
class Countdown final : public SearchBudget {
  public:
    explicit Countdown(int looks) : looks_(looks) {}
    bool Spent() override { return looks_-- <= 0; }

  private:
    int looks_;
};

// A position where the rules are easy to get wrong, and whether a square may be chosen with
// any reactor allowed and with active reactors only.
struct HardBoard {
    const char* name;
    const char* picture;
    bool moveWithAnyReactor;
    bool moveWithActiveReactorOnly;
};

std::ostream& operator<<(std::ostream& out, const HardBoard& c) {
    return out << c.name;
}

const HardBoard kHardBoards[] = {
    {"WildTileTakesAnyNeighbour",
     R"(
        cur=18 next=5 last=2,2
        5   .   .   .   .   8
        .   .   .   .   .   .
        .   .   .   2:3 .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        9   .   .   .   .   5*)",
     true, true},
    {"WildTileNextToAReactorOnly",
     R"(
        cur=18 next=18 last=0,0
        .   9   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   2)",
     true, true},
    {"StuckWithOnlyAnInactiveReactor",
     R"(
        cur=5 next=8 last=0,0
        .   8   .   .   .   .
        8   .   .   .   .   .
        .   .   .   9   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   8)",
     true, false},
    {"ActiveReactorBesideLegalTiles",
     R"(
        cur=5 next=5 last=1,1 reactor
        .   5   .   .   .   .
        5   .   .   .   .   .
        .   .   .   9   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   8   8)",
     true, true},
    {"FreePickReachesAcrossTheBoard",
     R"(
        cur=5 next=8 last=0,0 free
        .   8   .   .   .   .
        8   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   8   5:3)",
     true, true},
    {"MarkedTileFarAwayOrANeighbour",
     R"(
        cur=5 next=5 last=3,3
        5*  .   .   .   .   .
        .   .   .   .   .   .
        .   .   5   8   .   .
        .   .   .   .   .   .
        .   .   .   .   8   .
        .   .   .   .   .   5)",
     true, true},
    {"OneLegalSquare",
     R"(
        cur=5 next=8 last=5,5
        5   5   5   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   8   8
        .   .   .   .   5   .)",
     true, true},
    {"StuckOnlyJumpsRemain",
     R"(
        cur=5 next=5 last=5,5
        5   .   5:3 .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   8   8
        .   .   .   .   8   .)",
     true, true},
    {"NoLegalSquare",
     R"(
        cur=5 next=8 last=0,0
        .   8   .   .   .   .
        8   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   8)",
     false, false},
    {"UnreadCurrentTile",
     R"(
        cur=-1 next=5 last=2,2
        .   .   .   .   .   .
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     false, false},
};

class LookAheadHardBoardTest : public testing::TestWithParam<HardBoard> {
  protected:
    // Searches the board and checks the choice against the game's own rules.
    void ExpectLegalChoice(int activeReactorOnly, int depth, SearchBudget& budget) {
        const HardBoard& c = GetParam();
        const BoardState board = ParseBoard(c.picture);
        const PracticeRules rules(ParsePosition(c.picture), 1);
        int row = -7;
        int col = -7;
        const bool found =
            search_.FindMove(board, activeReactorOnly, depth, odds_, budget, &row, &col);
        SCOPED_TRACE("active reactor only " + std::to_string(activeReactorOnly) + ", depth " +
                     std::to_string(depth));
        ASSERT_EQ(found, activeReactorOnly ? c.moveWithActiveReactorOnly : c.moveWithAnyReactor);
        if (found) {
            EXPECT_TRUE(rules.IsLegal(row, col)) << "(" << row << ", " << col << ")";
        } else {
            EXPECT_EQ(row, -7);
            EXPECT_EQ(col, -7);
        }
    }

    LookAheadSearch search_;
    TileOdds odds_;
};

TEST_P(LookAheadHardBoardTest, ChoosesOnlyLegalSquaresAtEveryDepth) {
    for (int activeReactorOnly : {0, 1}) {
        for (int depth = 1; depth <= kDeepestLookAhead + 1; ++depth) {
            Unlimited budget;
            ExpectLegalChoice(activeReactorOnly, depth, budget);
        }
    }
}

// Without time the current and the next tile are still searched whole.
TEST_P(LookAheadHardBoardTest, NoTimeStillGivesALegalSquare) {
    for (int activeReactorOnly : {0, 1}) {
        DeadlineBudget none{std::chrono::microseconds(0)};
        ExpectLegalChoice(activeReactorOnly, kDeepestLookAhead, none);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, LookAheadHardBoardTest, testing::ValuesIn(kHardBoards),
                         [](const auto& info) { return std::string(info.param.name); });

// A level that the budget cuts short is not used: whatever the budget, the choice is that of
// the deepest level searched whole. Checked on the positions of a practice game, some of which
// the levels judge differently.
TEST(LookAheadBudget, ALevelCutShortIsNotUsed) {
    constexpr int kDepth = 2;
    TileOdds odds;
    LookAheadSearch search;
    int positionsWhereLevelsDiffer = 0;
    PracticeRules rules(5);
    while (!rules.IsOver()) {
        const BoardState board = players::ToBoardState(rules.State());
        const auto choose = [&](SearchBudget& budget, int depth) {
            int row = -1;
            int col = -1;
            EXPECT_TRUE(search.FindMove(board, 0, depth, odds, budget, &row, &col));
            return std::make_pair(row, col);
        };
        DeadlineBudget none{std::chrono::microseconds(0)};
        const auto depth0 = choose(none, kDepth);
        EXPECT_EQ(search.CompletedDepth(), 0);
        Unlimited unlimited;
        const std::pair<int, int> whole[] = {depth0, choose(unlimited, 1), choose(unlimited, 2)};
        EXPECT_EQ(search.CompletedDepth(), kDepth);
        positionsWhereLevelsDiffer += whole[0] != whole[1] || whole[1] != whole[2] ? 1 : 0;
        for (const int looks : {1, 2, 3, 5, 10, 30, 100}) {
            Countdown countdown(looks);
            const auto chosen = choose(countdown, kDepth);
            const int completed = search.CompletedDepth();
            SCOPED_TRACE("pick " + std::to_string(rules.State().picks) + ", looks " +
                         std::to_string(looks) + ", completed " + std::to_string(completed));
            ASSERT_GE(completed, 0);
            EXPECT_EQ(chosen, whole[completed]);
        }
        rules.Pick(whole[2].first, whole[2].second);
    }
    EXPECT_GT(positionsWhereLevelsDiffer, 0);
}

// Whole games of the practice game, the odds learned as they go: every choice is legal and a
// square is found while the game goes on.
TEST(LookAheadGames, EveryChoiceIsLegal) {
    constexpr std::uint32_t kGames = 12;
    for (int activeReactorOnly : {0, 1}) {
        TileOdds odds;
        DealWatch watch;
        LookAheadSearch search;
        for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
            PracticeRules rules(seed);
            while (!rules.IsOver()) {
                const BoardState board = players::ToBoardState(rules.State());
                watch.Notice(board, odds);
                Unlimited budget;
                int row = -1;
                int col = -1;
                const bool found =
                    search.FindMove(board, activeReactorOnly, 1, odds, budget, &row, &col);
                const std::string where = "seed " + std::to_string(seed) + ", pick " +
                                          std::to_string(rules.State().picks);
                // Only a stuck player whose one way on is an inactive reactor may find none.
                if (!found) {
                    ASSERT_EQ(activeReactorOnly, 1) << where;
                    const practice::RowCol first = rules.LegalPicks().front();
                    ASSERT_EQ(board.at(first.row, first.col).kind, KIND_REACTOR) << where;
                    rules.Pick(first.row, first.col);
                    continue;
                }
                ASSERT_TRUE(rules.Pick(row, col)) << where << ": (" << row << ", " << col << ")";
            }
        }
    }
}

// Learning from the tiles dealt in a few hundred games, the odds come to the practice game's
// own: the wild tile in 8 % of the deals and the plain kinds on the board equally likely.
TEST(TileOddsLearning, ConvergesOnThePracticeGamesOdds) {
    constexpr double kWildShare = 0.08;
    TileOdds odds;
    DealWatch watch;
    practice::Random random(99);
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        PracticeRules rules(seed);
        while (!rules.IsOver()) {
            watch.Notice(players::ToBoardState(rules.State()), odds);
            const practice::RowCol pick = players::RandomChoice(rules, random);
            rules.Pick(pick.row, pick.col);
        }
    }
    const char* boards[] = {
        R"(
        cur=5 next=5
        1   2   5   6   8   10
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
        R"(
        cur=5 next=5
        11  .   .   .   .   .
        .   .   .   .   .   .
        .   .   12  .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   13)",
    };
    for (const char* picture : boards) {
        const BoardState board = ParseBoard(picture);
        const TileOdds::KindSet present = TileOdds::PlainKindsOn(board);
        const int kinds = static_cast<int>(std::ranges::count(present, true));
        TileOdds::Outcomes outcomes{};
        const int count = odds.Estimate(board, outcomes);
        ASSERT_EQ(count, kinds + 1);
        for (int i = 0; i < count; ++i) {
            const double truth =
                outcomes[i].kind == KIND_WILD ? kWildShare : (1 - kWildShare) / kinds;
            EXPECT_NEAR(outcomes[i].chance, truth, 0.02) << "kind " << outcomes[i].kind;
        }
    }
}

}  // namespace
