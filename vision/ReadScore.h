#pragma once

#include <cstdint>

#include "platform/Point.h"
#include "platform/WindowHandle.h"
#include "vision/TextRecog.h"

// The score on the end-of-game panel of the game whose origin (the centre of its reference
// mark, window coordinates) is `origin`: the white digits of the score font in the 70 x 21
// pixels from (x - 176, y - 146) of the snapshot. 0 when nothing is read, as for a score of 0.
std::int32_t ReadScore(TextRecog& recogniser, WindowHandle window, Point origin);
