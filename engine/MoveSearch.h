#pragma once

#include "engine/BoardState.h"
#include "engine/Move.h"

// The move search: which square of a reading to pick next. It models the game's pick rules,
// looks one pick ahead with a pessimistic follow-up, scores the pairs by the tiles' printed
// levels, and falls back through a fixed chain of simpler rules when the look-ahead finds
// nothing. None of these functions keeps state between calls.

// Whether the rules allow picking (row, col) in s. Callers skip empty squares themselves.
bool CanPick(const BoardState& s, int row, int col);

// Whether every neighbour of (row, col) on the board is empty and no tile is marked.
bool IsIsolated(const BoardState& s, int row, int col);

// The number of marked squares.
int CountMarked(const BoardState& s);

// s after picking (row, col): the next tile becomes current and the new next tile is empty.
BoardState Simulate(const BoardState& s, int row, int col);

// The entry with the largest value above 0, unmarked entries preferred, the first of equals.
bool PickHighest(const MoveList& list, int* row, int* col);

// The entry with the smallest value below 100, unmarked entries preferred, the first of equals.
bool PickLowest(const MoveList& list, int* row, int* col);

// The square to pick on `board`; false, with row and col untouched, when there is none.
// Reactors are taken by the last-resort rule only while active unless useActiveReactorOnly is 0.
bool FindBestMove(const BoardState& board, int useActiveReactorOnly, int* row, int* col);
