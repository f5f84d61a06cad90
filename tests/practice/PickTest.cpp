#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "practice/PracticeRules.h"
#include "tests/practice/PositionPicture.h"

namespace {

using practice::Ending;
using practice::GameState;
using practice::PracticeRules;
using practice::RowCol;

// A legal pick on a hand-built position and the counters it must leave.
struct PickCase {
    const char* name;
    const char* picture;
    int multiplier;
    int lives;
    RowCol target;
    int score;
    int multiplierAfter;
    int livesAfter;
    bool freePick;
    bool reactorsCharged;
    Ending ending;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) {
    return out << c.name;
}

class PracticePickCountersTest : public testing::TestWithParam<PickCase> {};

TEST_P(PracticePickCountersTest, UpdatesTheCounters) {
    const PickCase& c = GetParam();
    GameState position = ParsePosition(c.picture);
    position.multiplier = c.multiplier;
    position.lives = c.lives;
    PracticeRules rules(position, 11);

    ASSERT_TRUE(rules.Pick(c.target.row, c.target.col));
    const GameState& after = rules.State();
    EXPECT_EQ(after.score, c.score);
    EXPECT_EQ(after.multiplier, c.multiplierAfter);
    EXPECT_EQ(after.lives, c.livesAfter);
    EXPECT_EQ(after.freePick, c.freePick);
    EXPECT_EQ(after.reactorsCharged, c.reactorsCharged);
    EXPECT_EQ(after.ending, c.ending);
    // Every pick empties its square, becomes the last pick and hands over the next tile.
    const practice::Square& emptied = after.at(c.target.row, c.target.col);
    EXPECT_EQ(emptied.kind, practice::kEmptyKind);
    EXPECT_EQ(emptied.level, 1);
    EXPECT_FALSE(emptied.marked);
    EXPECT_EQ((RowCol{after.lastRow, after.lastCol}), c.target);
    EXPECT_EQ(after.current, position.next);
    EXPECT_EQ(after.picks, 1);
}

const PickCase kPickCases[] = {
    {"LevelTimesMultiplier",
     R"(
        cur=5 next=5
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   5:3 .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     2,
     3,
     {2, 2},
     6,
     2,
     3,
     false,
     false,
     Ending::Playing},
    {"MarkedTileScoresAtTheOldMultiplierThenFreesTheNextPick",
     R"(
        cur=5 next=5
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   5:2* .  .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     1,
     3,
     {2, 2},
     2,
     2,
     3,
     true,
     false,
     Ending::Playing},
    {"JumpScoresAndCostsALife",
     R"(
        cur=5 next=5 last=0,0
        .   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5   .   5:2)",
     1,
     3,
     {5, 5},
     2,
     1,
     2,
     false,
     false,
     Ending::Playing},
    {"RescueScoresNothingAndDischarges",
     R"(
        cur=5 next=5 last=0,0 reactor
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     1,
     3,
     {5, 5},
     0,
     1,
     3,
     false,
     false,
     Ending::Playing},
    {"LosingTheLastLifeEndsTheGame",
     R"(
        cur=5 next=5 last=0,0
        .   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5   .   5)",
     1,
     1,
     {5, 5},
     1,
     1,
     0,
     false,
     false,
     Ending::OutOfLives},
    {"ClearingTheBoardPaysTenTimesTheMultiplier",
     R"(
        cur=5 next=5
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5*  .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     1,
     3,
     {3, 3},
     1 + 10 * 2,
     2,
     3,
     true,
     false,
     Ending::BoardCleared},
    {"ClearingTheBoardWithTheLastLifeStillPays",
     R"(
        cur=5 next=5 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     3,
     1,
     {5, 5},
     3 + 10 * 3,
     3,
     0,
     false,
     false,
     Ending::BoardCleared},
    {"NothingLeftThatTheNewCurrentTileFits",
     R"(
        cur=5 next=8
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   13)",
     1,
     3,
     {0, 0},
     1,
     1,
     3,
     false,
     false,
     Ending::NoLegalPick},
};
INSTANTIATE_TEST_SUITE_P(Counters, PracticePickCountersTest, testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Picks the squares in order, each of which must be legal, and records after each whether
// the reactors are charged.
std::vector<bool> ChargedAfterEach(PracticeRules& rules, const std::vector<RowCol>& path) {
    std::vector<bool> charged;
    for (const RowCol& square : path) {
        EXPECT_TRUE(rules.Pick(square.row, square.col)) << square.row << "," << square.col;
        charged.push_back(rules.State().reactorsCharged);
    }
    return charged;
}

// Only kind 1 tiles are on the board, so every tile handed out (1 or wild) fits them all and
// the path decides alone which picks are strict.
TEST(PracticeReactorTest, ChargeAfterEightPicksAndDischargeOnARescue) {
    PracticeRules rules(ParsePosition(R"(
        cur=1 next=1
        1   1   1   1   1   1
        .   .   .   1   1   1
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)"),
                        3);
    const std::vector<bool> charged =
        ChargedAfterEach(rules, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}});
    EXPECT_EQ(charged, std::vector<bool>(7, false));
    EXPECT_FALSE(rules.IsLegal(5, 5));

    EXPECT_EQ(ChargedAfterEach(rules, {{1, 4}}), std::vector<bool>{true});
    EXPECT_EQ(rules.Classify(5, 5), practice::Legality::Rescue);
    EXPECT_EQ(ChargedAfterEach(rules, {{5, 5}}), std::vector<bool>{false});
    EXPECT_EQ(rules.State().score, 8);
}

TEST(PracticeReactorTest, AJumpRestartsTheCount) {
    PracticeRules rules(ParsePosition(R"(
        cur=1 next=1
        1   1   1   1   .   .
        .   .   .   .   .   .
        1   1   1   1   1   1
        1   1   1   1   1   1
        .   .   .   .   .   .
        .   .   .   .   .   .)"),
                        5);
    ChargedAfterEach(rules, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(rules.Classify(2, 0), practice::Legality::Jump);
    const std::vector<bool> charged = ChargedAfterEach(
        rules, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 4}, {3, 3}});
    EXPECT_EQ(rules.State().lives, practice::kStartingLives - 1);
    // The four picks before the jump do not count: the reactors charge on the eighth after it.
    EXPECT_EQ(charged,
              std::vector<bool>({false, false, false, false, false, false, false, false, true}));
}

// On real games, no square that is not legal can be picked, and trying changes nothing, not
// even the tiles dealt later.
TEST(PracticePickTest, IllegalSquaresChangeNothing) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        PracticeRules rules(seed);
        while (!rules.IsOver()) {
            const std::vector<RowCol> legal = rules.LegalPicks();
            ASSERT_FALSE(legal.empty());
            for (int row = -1; row <= practice::kSide; ++row) {
                for (int col = -1; col <= practice::kSide; ++col) {
                    if (std::find(legal.begin(), legal.end(), RowCol{row, col}) != legal.end()) {
                        continue;
                    }
                    PracticeRules tried = rules;
                    EXPECT_FALSE(tried.Pick(row, col)) << "seed " << seed;
                    EXPECT_TRUE(tried == rules) << "seed " << seed;
                }
            }
            rules.Pick(legal.back().row, legal.back().col);
        }
        const PracticeRules over = rules;
        for (int row = 0; row < practice::kSide; ++row) {
            for (int col = 0; col < practice::kSide; ++col) {
                EXPECT_FALSE(rules.Pick(row, col));
            }
        }
        EXPECT_TRUE(rules == over);
    }
}

}  // namespace
