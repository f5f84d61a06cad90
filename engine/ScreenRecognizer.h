#pragma once

#include <functional>

#include "engine/TemplateSet.h"
#include "imaging/CExtBitmap.h"

// The screens of the game that the screen templates tell apart, in the order they are tested.
// Screens that the program only waits through are named after the template that shows them.
enum class ScreenKind {
    PlayAgain,     // 5026: the play-again screen
    Lobby,         // 5052, 5143 or 5145
    Screen5060,    // 5060
    Screen5053,    // 5053: shown to the user as waiting
    Screen5062,    // 5062: keeps a result already counted
    Screen617,     // 617
    Screen587,     // 587: needs a longer pause
    PassThrough,   // 5030, 5031, 5050, 5100 or 5102
    GameOver,      // 138 or 5146: the game's own end-of-game screen with the result
    ScorePanel,    // the site's score panel, found by the caller's check
    PlayingBoard,  // 130
    None,          // nothing known
};

// Tells which known screen a capture of the game rectangle shows. It only looks; what each
// screen means for the program is up to the caller.
class ScreenRecognizer {
  public:
    // Whether the site's score panel is on screen. It needs the whole window, not the capture,
    // so the caller supplies it.
    using ScorePanelCheck = std::function<bool()>;

    explicit ScreenRecognizer(const TemplateLoader& load = ResourceLoader());

    // The first screen whose template matches `capture` (capture coordinates). The score panel
    // is asked for after the end-of-game screen and before the playing board.
    ScreenKind Recognize(const CExtBitmap& capture, const ScorePanelCheck& scorePanelShown) const;

  private:
    TemplateSet templates_;
};
