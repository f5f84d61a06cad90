#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "practice/PracticeRules.h"
#include "tools/PracticePlayers.h"

namespace {

using practice::PracticeRules;
using practice::RowCol;

constexpr int kGames = 1000;

class PracticeSearchCompatibilityTest : public testing::TestWithParam<int> {};

// Plays whole games with the move search on a perfect reading of the true state: it always
// finds a square while the game goes on, and every square it returns is legal at that moment.
TEST_P(PracticeSearchCompatibilityTest, EveryChoiceIsLegal) {
    const int useActiveReactorOnly = GetParam();
    for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
        PracticeRules rules(seed);
        while (!rules.IsOver()) {
            const int pick = rules.State().picks;
            const std::optional<RowCol> choice = players::SearchChoice(rules, useActiveReactorOnly);
            ASSERT_TRUE(choice) << "seed " << seed << ", pick " << pick;
            ASSERT_TRUE(rules.IsLegal(choice->row, choice->col))
                << "seed " << seed << ", pick " << pick << ": (" << choice->row << ", "
                << choice->col << ")";
            ASSERT_TRUE(rules.Pick(choice->row, choice->col));
            ASSERT_LE(rules.State().picks, practice::kSquareCount);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, PracticeSearchCompatibilityTest, testing::Values(0, 1),
                         [](const auto& info) {
                             return info.param ? std::string("ActiveReactorOnly")
                                               : std::string("AnyReactor");
                         });

}  // namespace
