#include "engine/CTavrelBoard.h"

#include <algorithm>

#include "engine/LookAheadSearch.h"
#include "engine/TileOddsStore.h"
#include "res/StringTable.h"
#include "vision/CaptureScreen.h"
#include "vision/LocatorState.h"
#include "vision/MouseInput.h"
#include "vision/WindowCover.h"

namespace {

// The game rectangle: 510 x 440 pixels whose top-left corner lies this far left of and above
// the game origin.
constexpr Point kOriginInGame{537, 28};
constexpr int kGameWidth = 510;
constexpr int kGameHeight = 440;

constexpr int kEightBitColour = 8;
// Captures showing nothing known, after which the game window is looked for anew.
constexpr int kMissesBeforeForgetting = 10;

constexpr std::uint32_t kPauseBeforePressMs = 10;
constexpr std::uint32_t kPressMs = 5;
constexpr std::uint32_t kPauseAfterReleaseMs = 3;
constexpr int kDelayAfterMoveMs = 500;

bool SameHint(const Move& a, const Move& b) {
    return a.viewX == b.viewX && a.viewY == b.viewY && a.gameX == b.gameX && a.gameY == b.gameY;
}

}  // namespace

CTavrelBoard::CTavrelBoard(Platform& platform) : Board(platform), boardReader_(readingTemplates_) {
    screen.SetReadingArea({-kOriginInGame.x, -kOriginInGame.y, kGameWidth - kOriginInGame.x,
                           kGameHeight - kOriginInGame.y});
}

CTavrelBoard::~CTavrelBoard() {
    StopWorker(false);
}

void CTavrelBoard::ResetBoard() {
    std::lock_guard lock(movesLock);
    board.Reset();
}

bool CTavrelBoard::ReadBoard(const ScreenRect& gameRect) {
    std::lock_guard lock(movesLock);
    const auto giveUp = [&](int statusId) {
        const bool stillThere = platform_.windows.IsValid(inputWindow);
        SetStatusText(LoadString(stillThere ? statusId : IDS_GAME_NOT_FOUND));
        boardVisible = false;
        gameWindow = kNoWindow;
        return true;
    };
    // Right after a pass, the pass has just found the button up.
    if (!readingAfterPass_ && !CanAct()) {
        SetStatusText(LoadString(IDS_WAITING));
        boardVisible = false;
        return true;
    }
    CExtBitmap& capture = capture_;
    int bitsPerPixel = 0;
    const bool captured =
        (readingAfterPass_ && CaptureScreenFromSnapshot(platform_, gameRect, Locator().gameRect,
                                                        capture, bitsPerPixel)) ||
        CaptureScreen(platform_, gameRect, capture, bitsPerPixel);
    colourDepth = bitsPerPixel;
    if (!captured) {
        return giveUp(IDS_WAITING);
    }
    if (colourDepth == kEightBitColour) {
        return giveUp(IDS_256_COLOURS);
    }
    if (CheckGameScreen(capture)) {
        boardVisible = false;
        ClearMoves();
        return true;
    }
    if (!boardVisible) {
        if (missCount > kMissesBeforeForgetting) {
            gameWindow = kNoWindow;
        }
        return true;
    }
    // A board partly hidden by another window, or with squares of no known look, would read
    // as one with empty squares where it has none: it is not read, and nothing is picked, until
    // the game shows whole again.
    BoardState reading = board;
    if (CoveredByAnotherWindow(platform_.windows, gameWindow, gameRect) ||
        boardReader_.ReadPlayingBoard(capture, &reading) > 0) {
        SetStatusText(LoadString(IDS_GAME_COVERED));
        boardVisible = false;
        ClearMoves();
        return true;
    }
    board = reading;
    chooser_.NoticeReading(board);
    return true;
}

bool CTavrelBoard::GetGameRect(ScreenRect* rect) {
    std::lock_guard lock(movesLock);
    if (readingAfterPass_) {
        *rect = Locator().gameRect;
    } else if (!platform_.windows.OuterRect(gameWindow, rect)) {
        *rect = {};
        ForgetGameWindow();
        return false;
    }
    const Point origin = screen.GetOrigin();
    if (origin.x == 0 && origin.y == 0) {
        return true;
    }
    rect->left += origin.x - kOriginInGame.x;
    rect->top += origin.y - kOriginInGame.y;
    rect->right = rect->left + kGameWidth;
    rect->bottom = rect->top + kGameHeight;
    return true;
}

bool CTavrelBoard::FindBestMove(int* row, int* col) {
    std::lock_guard lock(movesLock);
    DeadlineBudget budget(kLookAheadBudget);
    return chooser_.Choose(board, useActiveReactorOnly, lookAhead, budget, row, col);
}

void CTavrelBoard::KeepTileOddsIn(const CConfig& config) {
    std::lock_guard lock(movesLock);
    oddsConfig_ = config;
    chooser_.Odds().SetCounts(LoadTileOdds(config));
}

bool CTavrelBoard::PlayBestMove(bool refresh) {
    nextDelay = 0;
    if (refresh && (!EnsureGameWindow() || !RefreshBoard())) {
        return false;
    }
    {
        std::lock_guard lock(movesLock);
        moves.clear();
        int row = 0;
        int col = 0;
        if (FindBestMove(&row, &col)) {
            moves.push_back(MakeHintMove(row, col));
        }
    }
    if (!playing) {
        return true;
    }
    if (!CanAct()) {
        return false;
    }
    BringGameToFront();
    {
        std::lock_guard lock(movesLock);
        if (!moves.empty()) {
            const Move move = moves.front();
            if (!ClickMove(move)) {
                return false;
            }
            // The next search starts from this pick even before the next reading shows it.
            if (playing) {
                board.lastRow = move.row;
                board.lastCol = move.col;
            }
        }
    }
    lastMoveTick = platform_.clock.TickCount();
    return true;
}

bool CTavrelBoard::ClickMove(const Move& move) {
    // A press is always released, or the button would stay down for the whole desktop.
    const auto press = [&] {
        SecondaryDown(platform_);
        platform_.clock.Sleep(kPressMs);
        SecondaryUp(platform_);
        nextDelay = kDelayAfterMoveMs;
    };
    return ClickWithCursorBack({move.gameX, move.gameY}, kPauseBeforePressMs, press,
                               kPauseAfterReleaseMs);
}

void CTavrelBoard::ClearMoves() {
    std::lock_guard lock(movesLock);
    moves.clear();
}

void CTavrelBoard::ResetTiming() {
    nextDelay = 0;
    progressCount = 0;
}

void CTavrelBoard::SaveMoves() {
    std::lock_guard lock(movesLock);
    savedMoves = moves;
}

bool CTavrelBoard::MovesUnchanged() {
    std::lock_guard lock(movesLock);
    return std::ranges::equal(moves, savedMoves, SameHint);
}
