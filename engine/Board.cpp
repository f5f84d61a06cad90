#include "engine/Board.h"

#include <utility>

#include "res/StringTable.h"
#include "vision/EnsureGameWindow.h"
#include "vision/MouseInput.h"
#include "vision/WindowFinder.h"

namespace {

// The game coordinates' origin lies this far left of and above the game origin.
constexpr Point kGameToOrigin{573, 34};
constexpr std::uint32_t kClickPauseMs = 4;
constexpr int kEightBitColour = 8;

}  // namespace

Board::Board(Platform& platform)
    : screen(platform), platform_(platform), statusText_(LoadString(IDS_GAME_NOT_FOUND)) {
    Board::ResetBoard();
    screen.SetPressGate([this](CursorPoint at) { return MayPressAt(at); });
}

void Board::ResetBoard() {
    lastMoveTick = platform_.clock.TickCount();
    gameActive = false;
    nextDelay = 0;
    progressCount = 0;
}

std::string Board::StatusText() const {
    std::lock_guard lock(statusMutex_);
    return statusText_;
}

void Board::SetStatusText(std::string text) {
    std::lock_guard lock(statusMutex_);
    statusText_ = std::move(text);
}

bool Board::RefreshBoard() {
    // On a 256-colour display the captures show nothing to locate, so the depth is told first.
    if (platform_.screen.BitsPerPixel() == kEightBitColour) {
        std::lock_guard lock(movesLock);
        colourDepth = kEightBitColour;
        boardVisible = false;
        SetStatusText(LoadString(IDS_256_COLOURS));
        return false;
    }
    if (!screen.LocateGame()) {
        boardCurrent = false;
        SetStatusText(WaitingStatusText());
        return false;
    }
    std::lock_guard lock(movesLock);
    if (gameWindow == kNoWindow) {
        boardCurrent = false;
        return false;
    }
    readingAfterPass_ = gameWindow == screen.Window();
    const struct AfterPassEnds {
        bool& flag;
        ~AfterPassEnds() { flag = false; }
    } afterPassEnds{readingAfterPass_};
    ScreenRect gameRect;
    if (!GetGameRect(&gameRect)) {
        SetStatusText(LoadString(IDS_GAME_NOT_FOUND));
        boardVisible = false;
        boardCurrent = false;
        return false;
    }
    const bool read = ReadBoard(gameRect);
    // A reading that gave up has let the game window go.
    boardCurrent = gameWindow != kNoWindow;
    return read && boardVisible;
}

bool Board::CanAct() {
    return !IsPrimaryButtonDown(platform_);
}

bool Board::EnsureGameWindow() {
    const std::string before = StatusText();
    GameWindowFields fields{gameWindow, inputWindow, before};
    const bool found = ::EnsureGameWindow(screen, platform_, fields);
    gameWindow = fields.gameWindow;
    inputWindow = fields.inputWindow;
    if (!found) {
        boardCurrent = false;
    }
    if (fields.statusText != before) {
        SetStatusText(std::move(fields.statusText));
    }
    return found;
}

bool Board::ToScreen(Point& p) {
    ScreenRect window;
    if (!platform_.windows.OuterRect(gameWindow, &window)) {
        ForgetGameWindow();
        return false;
    }
    const Point origin = screen.GetOrigin();
    p.x += window.left + origin.x - kGameToOrigin.x;
    p.y += window.top + origin.y - kGameToOrigin.y;
    return true;
}

bool Board::StopAsked() const {
    return halted_ || (stopRequested_ && OnWorkerThread());
}

void Board::ForgetGameWindow() {
    gameWindow = kNoWindow;
}

void Board::ClickAt(Point p) {
    if (playing && ClickWithCursorBack(
                       p, kClickPauseMs, [&] { PrimaryClick(platform_); }, kClickPauseMs)) {
        overlayShown = false;
    }
}

bool Board::ClickWithCursorBack(Point p, std::uint32_t pauseBeforeMs,
                                const std::function<void()>& press, std::uint32_t pauseAfterMs) {
    if (!ToScreen(p)) {
        return false;
    }
    ClickPlan plan;
    plan.at = {p.x, p.y};
    plan.pauseBeforeMs = pauseBeforeMs;
    // A stop request waits for a press under way; one that comes first leaves the press out.
    plan.press = [&] {
        const std::lock_guard lock(pressMutex_);
        if (StopAsked()) {
            return false;
        }
        press();
        return true;
    };
    plan.pauseAfterMs = pauseAfterMs;
    return Click(platform_, plan, [this](CursorPoint at) { return MayPressAt(at); });
}

bool Board::MayPressAt(CursorPoint at) {
    if (StopAsked()) {
        return false;
    }
    const WindowHandle game = gameWindow;
    if (game == kNoWindow) {
        return false;
    }
    const WindowSystem& windows = platform_.windows;
    const WindowHandle target = TopLevelAncestor(windows, windows.WindowAt(at.x, at.y));
    if (target == kNoWindow || target != TopLevelAncestor(windows, game)) {
        return false;
    }
    // The window may stand where it stood while the page inside it has moved (a bar opened
    // above it, it was laid out again, scrolled, zoomed): then the point aims at something
    // else. The game is located anew before anything is pressed.
    if (!screen.GameStillInPlace()) {
        screen.LoseOrigin();
        return false;
    }
    return true;
}

void Board::BringGameToFront() {
    const WindowHandle input = inputWindow;
    if (input != kNoWindow && platform_.windows.IsValid(input)) {
        platform_.windows.BringToTop(input);
        platform_.windows.SetForeground(input);
    }
}
