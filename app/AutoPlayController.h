#pragma once

#include <cstdint>
#include <optional>

#include "app/ControllerHost.h"
#include "app/DesktopSession.h"
#include "engine/Board.h"
#include "platform/InputDevice.h"
#include "platform/Platform.h"
#include "settings/ProgramOptions.h"

// The main window's side of playing: the Start/Stop, Show Hint and Play Hint commands and the
// steps of the main window's timers. In monitoring mode it keeps the game window known and shows
// new best moves as hints; after Start the board's worker plays and the controller supervises it
// until the Stop step ends auto-play, whichever way it ends.
//
// Everything here runs on the user-interface thread. While auto-play runs the worker is the
// only thread that reads the game: the steps and commands that would read it on this thread
// leave the reading out then, so that two locating passes never overlap.
class AutoPlayController {
  public:
    // `session` decides how "Game Not Found" is worded (see SessionStatusText).
    AutoPlayController(Board& board, const ProgramOptions& options, ControllerHost& host,
                       Platform& platform, DesktopSession session = DesktopSession::kX11);

    // Arms the monitoring timers; the main window does so once, when it is set up.
    void StartMonitoring();

    // The Start/Stop button: starts auto-play, or ends it while it runs.
    void OnStartStop();
    void OnShowHint();
    void OnPlayHint();
    void OnTimer(int id);
    // Redraws the board view and shows the board's status text.
    void RefreshView();
    // Shows the board's status text on the status line.
    void ShowStatus();

    bool Running() const { return running; }

  private:
    void Start();
    void Stop();
    void Supervise();
    void ShowElapsedTime();
    void FollowUpPlayHint();
    void EndShownHint();
    void Monitor();
    void KeepGameInFront();
    // Whether the user has held the primary button still for three seconds, in every look at
    // it (the worker looks during its waits, the supervision step here).
    bool UserInterrupts();
    // Whether this thread may read the game now: not while the worker does.
    bool MayReadGame() const { return board_.autoPlay == 0; }
    bool BoardVisible();
    // Show Hint and Play Hint are enabled while the user may use them: with a current board,
    // auto-play not running.
    void EnableHintButtons(bool enabled);

    Board& board_;
    const ProgramOptions& options_;
    ControllerHost& host_;
    Platform& platform_;
    const DesktopSession session_;

    bool running = false;
    std::int64_t startTime = 0;
    int hintRetries = 0;
    // As the hint buttons were last set; none before the first time.
    std::optional<bool> hintButtonsEnabled;
};
