#pragma once

#include <array>
#include <string>

// What the auto-play controller needs of the main window: its timers, its two text lines, the
// board view and the three buttons. The main dialog implements it over its toolkit; the tests
// implement it over simulated time.
class ControllerHost {
  public:
    virtual ~ControllerHost() = default;

    // Arms timer `id` to fire every `periodMs` until it is killed; arming a timer that runs
    // starts its period afresh.
    virtual void SetTimer(int id, int periodMs) = 0;
    // A timer that does not run is left as it is.
    virtual void KillTimer(int id) = 0;

    // Line 0 is the status line, line 1 the elapsed-time line; the line is redrawn at once.
    virtual void SetLineText(int line, const std::string& text) = 0;
    // Draws the board view now and has it painted again, whole.
    virtual void RedrawBoardView() = 0;

    virtual void EnableButton(int id, bool enabled) = 0;
    // The Start/Stop button's caption and its four pictures (normal, selected, focused,
    // disabled).
    virtual void SetStartStopFace(const std::string& caption,
                                  const std::array<int, 4>& pictures) = 0;
    // The busy indication (the wait cursor) while a command runs.
    virtual void SetBusy(bool busy) = 0;
};
