#pragma once

#include <cstdint>

#include "platform/Point.h"
#include "platform/WindowHandle.h"
#include "vision/InclusiveRect.h"
#include "vision/TextRecog.h"

// Where the end-of-game panel writes the score, in window coordinates: the 70 x 21 pixels from
// (x - 176, y - 146) of the origin (the centre of the game's reference mark).
InclusiveRect ScoreArea(Point origin);

// The score on the end-of-game panel of the game whose origin is `origin`: the white digits of
// the score font in its area of the snapshot. 0 when nothing is read, as for a score of 0.
std::int32_t ReadScore(TextRecog& recogniser, WindowHandle window, Point origin);
