#pragma once

#include <array>

// Tile kinds as read from the game. The plain kinds are the other numbers from 1 to 19;
// 3 and 7 are never read, 4 and 15 are folded into 5 after reading.
inline constexpr int KIND_UNKNOWN = -1;
inline constexpr int KIND_EMPTY = 0;
inline constexpr int KIND_REACTOR = 9;
inline constexpr int KIND_WILD = 18;

inline constexpr int kBoardSize = 6;
inline constexpr int kSquareCount = kBoardSize * kBoardSize;

// One square or tile as read.
struct Cell {
    int kind = KIND_EMPTY;
    int level = 1;  // the number printed on the tile: 1 (none), 2 or 3
    bool marked = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// One complete reading of the game.
struct BoardState {
    std::array<Cell, kSquareCount> cells{};  // row-major: index = row * 6 + col
    Cell current;
    Cell next;
    int lastRow = -1;
    int lastCol = -1;
    bool freePick = false;
    bool reactorActive = false;

    Cell& at(int row, int col) { return cells[row * kBoardSize + col]; }
    const Cell& at(int row, int col) const { return cells[row * kBoardSize + col]; }
    bool hasLastPick() const { return lastRow != -1 || lastCol != -1; }

    // Back to the state before any reading; reactorActive is left as it is.
    void Reset();

    friend bool operator==(const BoardState&, const BoardState&) = default;
};
