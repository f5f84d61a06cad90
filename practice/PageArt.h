#pragma once

#include "practice/Canvas.h"
#include "practice/Skin.h"

namespace practice {

// The classic look of the site's page around the game: background, header, the game's frame
// with its side column and reference mark, and the site's house marker. Page coordinates.
void DrawClassicPage(Canvas& page);

// The score panel that the site shows beside the game after a game: it covers the reference
// mark with its own mark, shows `score` in one of the four score fonts, and has a button that
// starts the next game. `style` (0 or 1) chooses between the panel's two marks.
void DrawScorePanel(Canvas& page, int score, int font, int style, const Skin& skin = ClassicSkin());

// The classic look of the panel without its score: the score is white.
void DrawClassicScorePanel(Canvas& page, int style);

// Colours of the marks by which the game is found.
inline constexpr Rgb kPanelOrange{255, 150, 0};
inline constexpr Rgb kPanelYellow{242, 225, 78};
inline constexpr Rgb kSiteBlue{10, 46, 64};

}  // namespace practice
