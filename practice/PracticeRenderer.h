#pragma once

#include "imaging/PixelBuffer.h"
#include "practice/PracticeGame.h"
#include "practice/Skin.h"

namespace practice {

// The page (848 x 600) as the browser shows it, in `skin`: at the game's zoom, with the game
// rectangle showing the current screen and, after a game, the score panel beside it.
PixelBuffer RenderPage(const PracticeGame& game, const Skin& skin = ClassicSkin());

}  // namespace practice
