// Plays seeded practice games with the move search and with a random legal player and prints
// how they fare, to check that the game's numbers reward playing well.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "practice/PracticeRules.h"
#include "practice/Random.h"
#include "tools/PracticePlayers.h"

namespace {

constexpr int kGames = 1000;

struct Tally {
    long long resultSum = 0;
    long long pickSum = 0;
    int cleared = 0;
    int outOfLives = 0;
    int noLegalPick = 0;
    int searchHadNoMove = 0;  // picks where the first legal square was taken instead
};

// Chooses a square, or none to let the first legal square be taken.
using Player = std::function<std::optional<practice::RowCol>(const practice::PracticeRules&)>;

// False when the player chose a square that the game refused.
bool PlayGame(std::uint32_t seed, const Player& player, Tally& tally) {
    practice::PracticeRules rules(seed);
    while (!rules.IsOver()) {
        std::optional<practice::RowCol> choice = player(rules);
        if (!choice) {
            ++tally.searchHadNoMove;
            choice = rules.LegalPicks().front();
        }
        if (!rules.Pick(choice->row, choice->col)) {
            std::fprintf(stderr, "game %u: illegal choice (%d, %d)\n", seed, choice->row,
                         choice->col);
            return false;
        }
    }
    const practice::GameState& state = rules.State();
    tally.resultSum += state.score;
    tally.pickSum += state.picks;
    switch (state.ending) {
        case practice::Ending::BoardCleared:
            ++tally.cleared;
            break;
        case practice::Ending::OutOfLives:
            ++tally.outOfLives;
            break;
        case practice::Ending::NoLegalPick:
            ++tally.noLegalPick;
            break;
        case practice::Ending::Playing:
            break;
    }
    return true;
}

bool Report(const char* name, const Player& player) {
    Tally tally;
    for (int seed = 1; seed <= kGames; ++seed) {
        if (!PlayGame(static_cast<std::uint32_t>(seed), player, tally)) {
            return false;
        }
    }
    std::printf("%-28s %8.2f %8.2f %8d %8d %8d %8d\n", name,
                static_cast<double>(tally.resultSum) / kGames,
                static_cast<double>(tally.pickSum) / kGames, tally.cleared, tally.outOfLives,
                tally.noLegalPick, tally.searchHadNoMove);
    return true;
}

}  // namespace

int main() {
    std::printf(
        "%d games each, seeds 1-%d: the mean result and number of picks, how many games ended\n"
        "with the board cleared, out of lives or with no legal pick, and how often the search\n"
        "found no square (the first legal square was taken then).\n\n",
        kGames, kGames);
    std::printf("%-28s %8s %8s %8s %8s %8s %8s\n", "player", "result", "picks", "cleared",
                "no lives", "no pick", "no move");
    bool ok = true;
    for (int useActiveReactorOnly : {0, 1}) {
        const char* name =
            useActiveReactorOnly ? "search (active reactor only)" : "search (any reactor)";
        ok = ok && Report(name, [useActiveReactorOnly](const practice::PracticeRules& rules) {
                 return players::SearchChoice(rules, useActiveReactorOnly);
             });
    }
    practice::Random random(0x5EED);
    ok = ok && Report("random legal", [&random](const practice::PracticeRules& rules) {
             return std::optional<practice::RowCol>(players::RandomChoice(rules, random));
         });
    return ok ? 0 : 1;
}
