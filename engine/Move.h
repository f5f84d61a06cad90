#pragma once

#include <vector>

// One candidate move. The search fills row, col, marked and value only; a hint made by
// MakeHintMove also carries where it is drawn and clicked.
struct Move {
    int viewX = 0;
    int viewY = 0;
    int gameX = 0;
    int gameY = 0;
    int row = 0;
    int col = 0;
    bool marked = false;
    int value = 0;
};

using MoveList = std::vector<Move>;

// The hint for square (row, col): all four coordinates set, not marked, value 1.
Move MakeHintMove(int row, int col);
