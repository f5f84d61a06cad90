#pragma once

#include <string_view>

#include "practice/GameState.h"

// A practice position written as a board picture in the format of tests/engine/BoardPicture.h;
// the header word "reactor" charges the reactors. The counters start as in a new game.
practice::GameState ParsePosition(std::string_view picture);
