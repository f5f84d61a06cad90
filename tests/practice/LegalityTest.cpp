#include <gtest/gtest.h>

#include <ostream>

#include "practice/PracticeRules.h"
#include "tests/practice/PositionPicture.h"

namespace {

using practice::Legality;
using practice::PracticeRules;
using practice::RowCol;

// One click on a hand-built position and how the rules must judge it.
struct LegalityCase {
    const char* name;
    const char* picture;
    RowCol target;
    Legality expected;
};

std::ostream& operator<<(std::ostream& out, const LegalityCase& c) {
    return out << c.name;
}

class PracticeLegalityTest : public testing::TestWithParam<LegalityCase> {};

// The judgement, and that Pick agrees with it: an illegal pick changes nothing at all.
TEST_P(PracticeLegalityTest, ClassifiesAndPicksAccordingly) {
    const LegalityCase& c = GetParam();
    PracticeRules rules(ParsePosition(c.picture), 7);
    const PracticeRules before = rules;

    EXPECT_EQ(rules.Classify(c.target.row, c.target.col), c.expected);
    const bool legal = c.expected != Legality::Illegal;
    EXPECT_EQ(rules.Pick(c.target.row, c.target.col), legal);
    if (legal) {
        EXPECT_EQ(rules.State().lastRow, c.target.row);
        EXPECT_EQ(rules.State().lastCol, c.target.col);
    } else {
        EXPECT_TRUE(rules == before);
    }
}

std::string CaseName(const testing::TestParamInfo<LegalityCase>& info) {
    return info.param.name;
}

// A fitting tile follows the last pick: any square before the first pick, any square after a
// marked tile, otherwise one of the eight neighbours.
const LegalityCase kStrictCases[] = {
    {"AnySquareBeforeTheFirstPick",
     R"(
        cur=5 next=5
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        8   .   .   .   .   5)",
     {5, 5},
     Legality::Strict},
    {"DiagonalNeighbour",
     R"(
        cur=5 next=5 last=2,2
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     {3, 3},
     Legality::Strict},
    {"FarSquareAfterAFreePick",
     R"(
        cur=5 next=5 last=0,0 free
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     {5, 5},
     Legality::Strict},
    {"WildFitsAnyKind",
     R"(
        cur=18 next=5 last=1,1
        .   .   .   .   .   .
        .   .   13  .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     {1, 2},
     Legality::Strict},
    {"WildFitsAReactor",
     R"(
        cur=18 next=5 last=1,1
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   9   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     {2, 2},
     Legality::Strict},
    {"FarSquareWhileANeighbourFits",
     R"(
        cur=5 next=5 last=2,2
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   5   .   .
        .   .   .   .   .   .
        5   .   .   .   .   .
        .   .   .   .   .   .)",
     {4, 0},
     Legality::Illegal},
    {"NeighbourOfAnotherKind",
     R"(
        cur=5 next=5 last=2,2
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   8   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     {2, 3},
     Legality::Illegal},
    // Row-major neighbours across a row's end are not neighbours on the board.
    {"NoWrapAroundTheRowEnd",
     R"(
        cur=5 next=5 last=0,5
        .   .   .   .   5   .
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     {1, 0},
     Legality::Illegal},
    {"EmptySquareUnderWild",
     R"(
        cur=18 next=5 last=2,2
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     {2, 3},
     Legality::Illegal},
};
INSTANTIATE_TEST_SUITE_P(Strict, PracticeLegalityTest, testing::ValuesIn(kStrictCases), CaseName);

// A marked tile that fits may be picked from anywhere, even while strict picks exist.
const LegalityCase kMarkedCases[] = {
    {"FarMarkedTileWhileANeighbourFits",
     R"(
        cur=5 next=5 last=0,0
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5*)",
     {5, 5},
     Legality::Marked},
    {"MarkedNeighbourIsStrictFirst",
     R"(
        cur=5 next=5 last=0,0
        .   5*  .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .)",
     {0, 1},
     Legality::Strict},
    {"MarkedTileOfAnotherKind",
     R"(
        cur=5 next=5 last=0,0
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   8*)",
     {5, 5},
     Legality::Illegal},
};
INSTANTIATE_TEST_SUITE_P(Marked, PracticeLegalityTest, testing::ValuesIn(kMarkedCases), CaseName);

// A fitting tile anywhere, but only when no strict pick exists.
const LegalityCase kJumpCases[] = {
    {"FarTileWhenStuck",
     R"(
        cur=5 next=5 last=0,0
        .   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     {5, 5},
     Legality::Jump},
    {"FarTileWhileANeighbourFits",
     R"(
        cur=5 next=5 last=0,0
        .   .   .   .   .   .
        5   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5)",
     {5, 5},
     Legality::Illegal},
    {"StuckButTheTileDoesNotFit",
     R"(
        cur=5 next=5 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   5
        .   .   .   .   .   8)",
     {5, 5},
     Legality::Illegal},
    {"WildWithNoNeighbourLeft",
     R"(
        cur=18 next=5 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   13)",
     {5, 5},
     Legality::Jump},
};
INSTANTIATE_TEST_SUITE_P(Jump, PracticeLegalityTest, testing::ValuesIn(kJumpCases), CaseName);

// A reactor, whatever the current kind, while the reactors are charged or the player is stuck.
const LegalityCase kRescueCases[] = {
    {"ChargedWhileNotStuck",
     R"(
        cur=5 next=5 last=0,0 reactor
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     {5, 5},
     Legality::Rescue},
    {"NotChargedNotStuck",
     R"(
        cur=5 next=5 last=0,0
        .   5   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     {5, 5},
     Legality::Illegal},
    {"StuckWithNothingThatFits",
     R"(
        cur=5 next=5 last=0,0
        .   8   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     {5, 5},
     Legality::Rescue},
    // Under wild the reactor fits too, but it is a rescue and costs no life.
    {"StuckUnderWildIsNoJump",
     R"(
        cur=18 next=5 last=0,0
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   .
        .   .   .   .   .   9)",
     {5, 5},
     Legality::Rescue},
};
INSTANTIATE_TEST_SUITE_P(Rescue, PracticeLegalityTest, testing::ValuesIn(kRescueCases), CaseName);

}  // namespace
