#pragma once

#include <string_view>

#include "engine/BoardState.h"

// Builds a BoardState from a small text picture, so that tests show boards as they look:
//
//   cur=5 next=8 last=2,3 free reactor
//   5   .   .   .   .   .
//   .   5:3 .   .   .   .
//   ... (six rows of six squares)
//
// A square is "." (empty) or a kind, optionally followed by ":level" and "*" for a mark.
// The first line sets current and next by kind, the last pick, and the two flags.
BoardState ParseBoard(std::string_view picture);
