#include "app/AutoPlayController.h"

#include <algorithm>
#include <mutex>

#include "app/ControllerIds.h"
#include "app/PlayTime.h"
#include "res/StringTable.h"

namespace {

constexpr int kSupervisePeriodMs = 200;
constexpr int kElapsedPeriodMs = 1000;
constexpr int kMonitorPeriodMs = 1500;
constexpr int kKeepInFrontPeriodMs = 5000;
constexpr int kPlayHintFollowUpExtraMs = 600;
constexpr int kPlayHintRetryMs = 300;
constexpr int kPlayHintRetries = 10;
constexpr int kShownHintExtraMs = 2000;
// A move played this recently leaves the monitoring step without a reading.
constexpr std::uint32_t kMinimumSinceMoveMs = 900;

constexpr int kStatusLine = 0;
constexpr int kTimeLine = 1;

constexpr std::array<int, 4> kStopPictures{70, 71, 72, 73};
constexpr std::array<int, 4> kStartPictures{56, 54, 55, 57};

}  // namespace

AutoPlayController::AutoPlayController(Board& board, const ProgramOptions& options,
                                       ControllerHost& host, Platform& platform,
                                       DesktopSession session)
    : board_(board), options_(options), host_(host), platform_(platform), session_(session) {}

void AutoPlayController::StartMonitoring() {
    host_.SetTimer(kMonitorTimer, kMonitorPeriodMs);
    host_.SetTimer(kKeepInFrontTimer, kKeepInFrontPeriodMs);
}

void AutoPlayController::OnStartStop() {
    if (running) {
        Stop();
    } else {
        Start();
    }
}

void AutoPlayController::Start() {
    host_.SetBusy(true);
    EnableHintButtons(false);
    startTime = platform_.clock.WallSeconds();
    board_.movePeriod = options_.PlaySpeed;
    board_.autoPlay = 1;
    host_.SetTimer(kSuperviseTimer, kSupervisePeriodMs);
    host_.SetTimer(kElapsedTimer, kElapsedPeriodMs);
    ShowElapsedTime();
    Supervise();
    host_.EnableButton(kStartStopButton, false);
    board_.StartWorker();
    host_.SetStartStopFace("Stop", kStopPictures);
    host_.EnableButton(kStartStopButton, true);
    host_.SetBusy(false);
    running = true;
}

void AutoPlayController::Stop() {
    host_.SetBusy(true);
    host_.KillTimer(kSuperviseTimer);
    host_.KillTimer(kElapsedTimer);
    host_.KillTimer(kPlayHintFollowUpTimer);
    board_.autoPlay = 0;
    host_.EnableButton(kStartStopButton, false);
    board_.StopWorker(true);
    host_.EnableButton(kStartStopButton, true);
    host_.SetStartStopFace("Start", kStartPictures);
    host_.SetLineText(kTimeLine, "");
    EnableHintButtons(board_.boardCurrent);
    // The status text itself stays; the next monitoring step shows it again. Until then the
    // line says that the game is monitored, unless no game is there to monitor: the worker's last
    // status may be any step of looking for it again, so the window itself is asked.
    const WindowHandle game = board_.gameWindow;
    const bool gameGone = game == kNoWindow || !platform_.windows.IsValid(game);
    host_.SetLineText(kStatusLine, gameGone
                                       ? SessionStatusText(LoadString(IDS_GAME_NOT_FOUND), session_)
                                       : LoadString(IDS_MONITORING));
    host_.SetBusy(false);
    running = false;
}

void AutoPlayController::OnTimer(int id) {
    switch (id) {
        case kSuperviseTimer:
            Supervise();
            break;
        case kElapsedTimer:
            ShowElapsedTime();
            break;
        case kPlayHintFollowUpTimer:
            FollowUpPlayHint();
            break;
        case kShownHintTimer:
            EndShownHint();
            break;
        case kMonitorTimer:
            Monitor();
            break;
        case kKeepInFrontTimer:
            KeepGameInFront();
            break;
        default:
            break;
    }
}

void AutoPlayController::RefreshView() {
    host_.RedrawBoardView();
    if (board_.autoPlay == 0) {
        EnableHintButtons(board_.boardCurrent);
    }
    ShowStatus();
}

void AutoPlayController::EnableHintButtons(bool enabled) {
    if (hintButtonsEnabled == enabled) {
        return;
    }
    hintButtonsEnabled = enabled;
    host_.EnableButton(kShowHintButton, enabled);
    host_.EnableButton(kPlayHintButton, enabled);
}

void AutoPlayController::ShowStatus() {
    host_.SetLineText(kStatusLine, SessionStatusText(board_.StatusText(), session_));
}

bool AutoPlayController::BoardVisible() {
    std::lock_guard lock(board_.movesLock);
    return board_.boardVisible;
}

// The checks run only after the worker has finished an iteration since the last step, so each
// iteration is looked at once.
void AutoPlayController::Supervise() {
    if (board_.progressCount.exchange(0) > 0) {
        RefreshView();
        const WindowHandle input = board_.inputWindow;
        const bool windowGone = !platform_.windows.IsValid(input) ||
                                !platform_.windows.IsVisible(input) ||
                                platform_.windows.IsMinimised(input);
        // The interrupt rule keeps its own state, so it is asked only when nothing else ends
        // auto-play.
        if ((board_.gameEnded && board_.alwaysPlayAgain == 0) || windowGone || UserInterrupts()) {
            Stop();
            board_.gameEnded = false;
        }
    }
    ShowStatus();
}

bool AutoPlayController::UserInterrupts() {
    board_.holdWatch.Sample(!board_.CanAct(), platform_.input.CursorPosition(),
                            platform_.clock.TickCount());
    return board_.holdWatch.HeldStill();
}

void AutoPlayController::ShowElapsedTime() {
    const std::int64_t now = platform_.clock.WallSeconds();
    host_.SetLineText(kTimeLine, FormatElapsed(now - startTime));
    const std::optional<std::int64_t> limit = PlayTimeLimitSeconds(options_.PlayTime);
    if (limit && startTime + *limit <= now) {
        Stop();
    }
}

void AutoPlayController::FollowUpPlayHint() {
    if (MayReadGame() && board_.RefreshBoard()) {
        RefreshView();
    }
    host_.KillTimer(kPlayHintFollowUpTimer);
    ShowStatus();
    if (!BoardVisible()) {
        ++hintRetries;
        if (hintRetries <= kPlayHintRetries) {
            host_.SetTimer(kPlayHintFollowUpTimer, kPlayHintRetryMs);
        }
        return;
    }
    if (options_.AlwaysHint != 0 && !(board_.gameEnded && board_.autoPlay != 0)) {
        OnShowHint();
    }
}

void AutoPlayController::EndShownHint() {
    if (options_.AlwaysHint == 0) {
        board_.showHints = false;
        RefreshView();
    }
    host_.KillTimer(kShownHintTimer);
}

void AutoPlayController::Monitor() {
    if (board_.autoPlay != 0) {
        RefreshView();
        return;
    }
    if (!board_.EnsureGameWindow()) {
        ShowStatus();
        return;
    }
    const std::uint32_t sinceMove = platform_.clock.TickCount() - board_.lastMoveTick;
    if (sinceMove > std::max<std::uint32_t>(kMinimumSinceMoveMs, board_.nextDelay)) {
        board_.SaveMoves();
        board_.playing = false;
        if (board_.PlayBestMove(true) && options_.AlwaysHint != 0 && !board_.MovesUnchanged()) {
            board_.showHints = true;
            RefreshView();
            host_.KillTimer(kShownHintTimer);
            host_.SetTimer(kShownHintTimer, board_.nextDelay + kShownHintExtraMs);
        }
    }
    RefreshView();
}

void AutoPlayController::KeepGameInFront() {
    if (board_.autoPlay != 0 && board_.CanAct()) {
        board_.BringGameToFront();
    }
}

void AutoPlayController::OnShowHint() {
    hintRetries = 0;
    board_.showHints = true;
    // While the worker plays, its own readings keep the hint current; this thread neither
    // reads nor turns its clicking off.
    if (MayReadGame()) {
        board_.playing = false;
        const bool found = board_.PlayBestMove(true);
        RefreshView();
        if (!found) {
            ShowStatus();
        }
    } else {
        RefreshView();
    }
    host_.SetTimer(kShownHintTimer, board_.nextDelay + kShownHintExtraMs);
}

void AutoPlayController::OnPlayHint() {
    if (!MayReadGame()) {
        return;
    }
    if (!BoardVisible()) {
        board_.gameWindow = kNoWindow;
    }
    hintRetries = 0;
    board_.playing = true;
    if (board_.PlayBestMove(true)) {
        if (options_.AlwaysHint == 0) {
            board_.ClearMoves();
        }
        RefreshView();
        host_.SetTimer(kPlayHintFollowUpTimer, board_.nextDelay + kPlayHintFollowUpExtraMs);
    } else {
        ShowStatus();
    }
}
