#pragma once

#include "practice/Skin.h"

// The practice game's second look, "daylight": light backgrounds with pinstripes, every colour
// turned (red from inverted blue, green from inverted red, blue from inverted green), square
// bodies with cut-off side corners and their icons upside down, marks upside down, and
// seven-segment digits for the levels, the results and the score panel. Nothing a template of
// the classic look shows looks the same, and no two looks of the classic skin become alike.
practice::Skin DaylightSkin();
