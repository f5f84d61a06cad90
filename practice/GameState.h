#pragma once

#include <array>

// What one practice game holds at any moment: the board, the tiles in hand and the counters.
// It is plain data so that tests can build any position and the renderer can draw one.

namespace practice {

inline constexpr int kSide = 6;
inline constexpr int kSquareCount = kSide * kSide;

inline constexpr int kEmptyKind = 0;
inline constexpr int kReactorKind = 9;
inline constexpr int kWildKind = 18;

inline constexpr int kStyleCount = 8;

struct Square {
    int kind = kEmptyKind;  // kEmptyKind, kReactorKind or a plain kind
    int level = 1;          // 1-3, printed on the tile
    bool marked = false;
    int style = 0;  // 0-7, chosen by the seed; only the renderer looks at it

    friend bool operator==(const Square&, const Square&) = default;
};

// The kind a square is drawn as. Kind 5 tiles have three looks, which readers know as kinds 4,
// 5 and 15; every other square is drawn as its kind.
constexpr int DrawnKind(const Square& square) {
    constexpr int kKind5Looks[] = {4, 5, 15};
    return square.kind == 5 ? kKind5Looks[square.style % 3] : square.kind;
}

struct RowCol {
    int row = 0;
    int col = 0;
    friend bool operator==(const RowCol&, const RowCol&) = default;
};

enum class Ending {
    Playing,
    NoLegalPick,
    OutOfLives,
    BoardCleared,
};

struct GameState {
    std::array<Square, kSquareCount> squares{};  // row-major: index = row * kSide + col
    int current = kEmptyKind;                    // a plain kind or kWildKind
    int next = kEmptyKind;
    int lastRow = -1;  // -1, -1 before the first pick
    int lastCol = -1;
    bool freePick = false;  // the last pick was a marked tile
    bool reactorsCharged = false;
    int picksWithoutJump = 0;  // since the last jump or reactor pick; charges the reactors
    int score = 0;
    int multiplier = 1;
    int lives = 3;
    int picks = 0;
    Ending ending = Ending::Playing;

    Square& at(int row, int col) { return squares[row * kSide + col]; }
    const Square& at(int row, int col) const { return squares[row * kSide + col]; }
    bool hasLastPick() const { return lastRow != -1; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace practice
