#include "engine/Board.h"

#include <utility>

#include "res/StringTable.h"
#include "vision/EnsureGameWindow.h"
#include "vision/MouseInput.h"

namespace {

// The game coordinates' origin lies this far left of and above the game origin.
constexpr Point kGameToOrigin{573, 34};
constexpr std::uint32_t kClickPauseMs = 4;

}  // namespace

Board::Board(Platform& platform)
    : screen(platform), platform_(platform), statusText_(LoadString(IDS_GAME_NOT_FOUND)) {
    Board::ResetBoard();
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
    if (!screen.LocateGame()) {
        SetStatusText(WaitingStatusText());
        return false;
    }
    std::lock_guard lock(movesLock);
    if (gameWindow == kNoWindow) {
        return false;
    }
    ScreenRect gameRect;
    GetGameRect(&gameRect);
    return ReadBoard(gameRect) && boardVisible;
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
    if (fields.statusText != before) {
        SetStatusText(std::move(fields.statusText));
    }
    return found;
}

void Board::ToScreen(Point& p) const {
    ScreenRect window;
    platform_.windows.OuterRect(gameWindow, &window);
    const Point origin = screen.GetOrigin();
    p.x += window.left + origin.x - kGameToOrigin.x;
    p.y += window.top + origin.y - kGameToOrigin.y;
}

void Board::ClickAt(Point p) {
    // Nothing is sent while the user holds the primary button.
    if (playing && ClickWithCursorBack(
                       p, kClickPauseMs, [&] { PrimaryClick(platform_); }, kClickPauseMs)) {
        overlayShown = false;
    }
}

bool Board::ClickWithCursorBack(Point p, std::uint32_t pauseBeforeMs,
                                const std::function<void()>& press, std::uint32_t pauseAfterMs) {
    if (!CanAct()) {
        return false;
    }
    const CursorPoint saved = platform_.input.CursorPosition();
    ToScreen(p);
    MoveCursor(platform_, p.x, p.y);
    platform_.clock.Sleep(pauseBeforeMs);
    // The press is the last point at which the click can still be left out.
    if (!CanAct()) {
        return false;
    }
    press();
    platform_.clock.Sleep(pauseAfterMs);
    if (CanAct()) {
        MoveCursor(platform_, saved.x, saved.y);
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
