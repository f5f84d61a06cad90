#include "practice/Deal.h"

#include <algorithm>
#include <vector>

namespace practice {

namespace {

constexpr int kWildPercent = 8;
constexpr int kMarkedPercent = 10;
constexpr int kLevel2Percent = 22;
constexpr int kLevel3Percent = 8;

int DrawLevel(Random& random) {
    const int roll = random.Below(100);
    if (roll < kLevel3Percent) {
        return 3;
    }
    return roll < kLevel3Percent + kLevel2Percent ? 2 : 1;
}

std::vector<int> DrawPalette(Random& random) {
    std::vector<int> kinds(kPlainKinds.begin(), kPlainKinds.end());
    random.Shuffle(kinds);
    kinds.resize(kPaletteSize);
    return kinds;
}

}  // namespace

GameState DealGame(Random& random) {
    const std::vector<int> palette = DrawPalette(random);
    const int reactors = random.Between(1, 2);
    const int tiles = random.Between(33, kSquareCount - reactors);

    // Fill the squares in order, then shuffle them into place.
    std::vector<Square> squares(kSquareCount);
    for (int i = 0; i < kSquareCount; ++i) {
        Square& square = squares[i];
        if (i < reactors) {
            square.kind = kReactorKind;
        } else if (i < reactors + tiles) {
            square.kind = palette[random.Below(kPaletteSize)];
            square.level = DrawLevel(random);
            square.marked = random.Percent(kMarkedPercent);
        }
        square.style = DrawStyle(random);
    }
    random.Shuffle(squares);

    GameState state;
    std::copy(squares.begin(), squares.end(), state.squares.begin());
    state.current = DrawTile(state, random);
    state.next = DrawTile(state, random);
    return state;
}

int DrawTile(const GameState& state, Random& random) {
    std::vector<int> present;
    for (int kind : kPlainKinds) {
        const bool onBoard = std::any_of(state.squares.begin(), state.squares.end(),
                                         [kind](const Square& s) { return s.kind == kind; });
        if (onBoard) {
            present.push_back(kind);
        }
    }
    if (random.Percent(kWildPercent) || present.empty()) {
        return kWildKind;
    }
    return present[random.Below(static_cast<int>(present.size()))];
}

}  // namespace practice
