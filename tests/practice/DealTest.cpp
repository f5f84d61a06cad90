#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "practice/Deal.h"
#include "practice/PracticeRules.h"

namespace {

using practice::GameState;
using practice::PracticeRules;
using practice::Square;

bool OnBoard(const GameState& state, int kind) {
    return std::any_of(state.squares.begin(), state.squares.end(),
                       [kind](const Square& s) { return s.kind == kind; });
}

// A tile in hand is the wild tile or a plain kind that is on the board.
bool HandedOutFairly(const GameState& state, int kind) {
    return kind == practice::kWildKind || (kind != practice::kReactorKind && OnBoard(state, kind));
}

TEST(PracticeDealTest, StartingBoardsFollowTheDesign) {
    constexpr int kGames = 500;
    std::array<int, 4> levelCounts{};
    int tiles = 0;
    int marked = 0;
    for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
        const PracticeRules rules(seed);
        const GameState& state = rules.State();
        std::set<int> kinds;
        int reactors = 0;
        int plain = 0;
        for (const Square& square : state.squares) {
            EXPECT_TRUE(square.style >= 0 && square.style < practice::kStyleCount);
            if (square.kind == practice::kReactorKind) {
                ++reactors;
                EXPECT_FALSE(square.marked);
            } else if (square.kind != practice::kEmptyKind) {
                ++plain;
                kinds.insert(square.kind);
                ASSERT_TRUE(square.level >= 1 && square.level <= 3);
                ++levelCounts[square.level];
                marked += square.marked ? 1 : 0;
            }
        }
        EXPECT_TRUE(reactors == 1 || reactors == 2) << "seed " << seed;
        EXPECT_TRUE(plain >= 33 && plain + reactors <= practice::kSquareCount) << "seed " << seed;
        EXPECT_LE(kinds.size(), practice::kPaletteSize) << "seed " << seed;
        for (int kind : kinds) {
            EXPECT_NE(std::find(practice::kPlainKinds.begin(), practice::kPlainKinds.end(), kind),
                      practice::kPlainKinds.end());
        }
        EXPECT_TRUE(HandedOutFairly(state, state.current)) << "seed " << seed;
        EXPECT_TRUE(HandedOutFairly(state, state.next)) << "seed " << seed;
        EXPECT_EQ(state.lives, practice::kStartingLives);
        EXPECT_FALSE(state.hasLastPick());
        tiles += plain;
    }
    EXPECT_GT(levelCounts[1], 2 * levelCounts[2]);
    EXPECT_GT(levelCounts[2], 2 * levelCounts[3]);
    EXPECT_GT(levelCounts[3], 0);
    EXPECT_NEAR(static_cast<double>(marked) / tiles, 0.10, 0.02);
}

// Tiles are handed out from what is on the board after each pick, and every emptied square
// gets a look of its own.
TEST(PracticeDealTest, TilesHandedOutDuringPlay) {
    std::set<int> emptiedStyles;
    bool wildSeen = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        PracticeRules rules(seed);
        while (!rules.IsOver()) {
            const practice::RowCol pick = rules.LegalPicks().front();
            rules.Pick(pick.row, pick.col);
            const GameState& state = rules.State();
            if (!rules.IsOver()) {
                EXPECT_TRUE(HandedOutFairly(state, state.next)) << "seed " << seed;
            }
            emptiedStyles.insert(state.at(pick.row, pick.col).style);
            wildSeen = wildSeen || state.next == practice::kWildKind;
        }
    }
    EXPECT_EQ(emptiedStyles.size(), static_cast<std::size_t>(practice::kStyleCount));
    EXPECT_TRUE(wildSeen);
}

TEST(PracticeDealTest, TheSameSeedGivesTheSameGame) {
    for (std::uint32_t seed : {1u, 77u, 0xFFFFFFFFu}) {
        PracticeRules first(seed);
        PracticeRules second(seed);
        ASSERT_TRUE(first == second);
        while (!first.IsOver()) {
            const practice::RowCol pick = first.LegalPicks().back();
            first.Pick(pick.row, pick.col);
            second.Pick(pick.row, pick.col);
            ASSERT_TRUE(first.State() == second.State()) << "seed " << seed;
        }
    }
    EXPECT_FALSE(PracticeRules(1).State() == PracticeRules(2).State());
}

// Kind 5 tiles show all three of their looks across games; other tiles are drawn as they are.
TEST(PracticeDealTest, Kind5TilesComeInThreeLooks) {
    std::set<int> looks;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        const PracticeRules rules(seed);
        for (const Square& square : rules.State().squares) {
            if (square.kind == 5) {
                looks.insert(practice::DrawnKind(square));
            } else {
                EXPECT_EQ(practice::DrawnKind(square), square.kind);
            }
        }
    }
    EXPECT_EQ(looks, (std::set<int>{4, 5, 15}));
}

}  // namespace
