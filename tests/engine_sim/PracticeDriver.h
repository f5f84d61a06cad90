#pragma once

#include "platform/sim/SimClock.h"
#include "practice/PracticeGame.h"

// The practice game played directly, as its own player would, without the program.

// Picks square (row, col) with the secondary button.
void PickSquare(practice::PracticeGame& game, int row, int col);
// Moves the game on to its next screen: on the board it picks legal squares until the game
// ends, a screen that waits gets its button pressed, and for the others time passes.
void NextGameScreen(practice::PracticeGame& game, SimClock& clock);
void ShowGameScreen(practice::PracticeGame& game, SimClock& clock, practice::Screen screen);
