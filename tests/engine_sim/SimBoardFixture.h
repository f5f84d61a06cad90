#pragma once

#include <gtest/gtest.h>

#include "engine/CTavrelBoard.h"
#include "imaging/CExtBitmap.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeGame.h"

// The practice game in a simulated browser at 100 %, with a board that has found it.
class SimBoardFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Locating passes until the game is found; false when a few passes do not find it.
    bool Locate();
    // The game rectangle as ReadBoard captures it, after a locating pass.
    CExtBitmap CaptureGame();
    // Moves the practice game on to its next screen, without the board: on the board it picks
    // legal squares until the game ends, a screen that waits gets its button pressed, and for
    // the others time passes.
    void NextScreen();
    void ShowScreen(practice::Screen screen);
    // The screen point of page point `page`.
    CursorPoint PageToScreen(practice::Point page) const;

    SimSystem sim_;
    SimBrowser& browser_ = SimBrowser::Open(sim_.desktop, {40, 30, 40 + 856, 30 + 691}, 7, 100);
    practice::PracticeGame& game_ = browser_.Game();
    CTavrelBoard board_{sim_.platform};
};
