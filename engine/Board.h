#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/AutoResetEvent.h"
#include "engine/BoardGeometry.h"
#include "imaging/CExtBitmap.h"
#include "platform/Platform.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"
#include "vision/GameScreen.h"

// The engine side of the board: what the program knows about the game it plays, the game
// operations that a particular game implements, and the auto-play worker that repeats them.
// The user-interface thread and the worker share one board. `movesLock` guards the reading,
// the move lists, the statistics and the overlay picture; the flags and the pacing values are
// atomics read and written without it; the status text has its own mutex.
class Board {
  public:
    explicit Board(Platform& platform);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    // A derived board must stop the worker in its own destructor, because the worker calls
    // the derived board's operations.
    virtual ~Board() = default;

    // The game operations.
    virtual std::string GetTitleSuffix() const = 0;
    // Here: the pacing back to its start. Runs only from the constructor; a derived board's
    // version resets its reading instead.
    virtual void ResetBoard();
    // Captures `gameRect` of the screen and reads it; true once the reading has run.
    virtual bool ReadBoard(const ScreenRect& gameRect) = 0;
    // Recognises a screen other than the playing board and acts on it; true when it did.
    virtual bool CheckGameScreen(const CExtBitmap& capture) = 0;
    // Searches the best move and, while playing, clicks it; with `refresh` reads first.
    virtual bool PlayBestMove(bool refresh) = 0;
    virtual void ClearMoves() = 0;
    virtual void ResetTiming() = 0;
    virtual void SaveMoves() = 0;
    virtual bool MovesUnchanged() = 0;
    // The game rectangle on the screen.
    virtual void GetGameRect(ScreenRect* rect) = 0;

    // One locating pass and, when the game is found, one reading under `movesLock`; true when
    // the playing board was seen and read.
    bool RefreshBoard();
    // Whether the program may click now: not while the user holds the primary button.
    bool CanAct();
    // Keeps `gameWindow` current, choosing it anew when it has gone (vision/EnsureGameWindow.h).
    bool EnsureGameWindow();
    // Game coordinates to screen coordinates, in place.
    void ToScreen(Point& p) const;
    // A primary-button click at game point `p` with the cursor put back; only while playing.
    void ClickAt(Point p);
    // Raises the input window and gives it the focus, when it still exists.
    void BringGameToFront();

    // The auto-play worker: one thread that repeats PlayBestMove every 2 x movePeriod ms.
    void StartWorker();
    // Asks the worker to end and waits until it has; with `reset` also ResetTiming.
    void StopWorker(bool reset);
    bool WorkerRunning() const { return workerThread_.joinable(); }

    std::string StatusText() const;
    void SetStatusText(std::string text);

    GameScreen screen;
    // The window that is captured and the window that receives the input.
    std::atomic<WindowHandle> gameWindow{kNoWindow};
    std::atomic<WindowHandle> inputWindow{kNoWindow};
    std::recursive_mutex movesLock;

    // Guarded by movesLock.
    bool boardVisible = false;
    int colourDepth = 0;
    int missCount = 0;
    int gamesPlayed = 0;
    int tokensTotal = 0;
    int bestScore = 0;
    bool resultCounted = false;
    // Shown over the board view while overlayShown is set.
    CExtBitmap overlayPicture;

    // Shared without the lock.
    std::atomic<int> nextDelay{0};
    std::atomic<std::uint32_t> lastMoveTick{0};
    std::atomic<bool> gameActive{false};
    std::atomic<bool> showHints{false};
    std::atomic<bool> playing{false};
    std::atomic<int> autoPlay{0};
    std::atomic<bool> gameEnded{false};
    std::atomic<bool> overlayShown{false};
    std::atomic<int> useActiveReactorOnly{1};
    std::atomic<int> alwaysPlayAgain{1};
    std::atomic<int> movePeriod{500};
    // Worker iterations not yet seen by the supervisor; changed only by increment and exchange.
    std::atomic<long> progressCount{0};

  protected:
    // Moves the cursor to game point `p`, waits `pauseBeforeMs`, runs `press`, waits
    // `pauseAfterMs` and puts the cursor back. While the user holds the primary button nothing
    // is pressed (false) and the cursor is left to the user.
    bool ClickWithCursorBack(Point p, std::uint32_t pauseBeforeMs,
                             const std::function<void()>& press, std::uint32_t pauseAfterMs);

    Platform& platform_;

  private:
    void AutoPlayWorker();
    // Waits `milliseconds` on the platform clock, looking at the stop event between slices;
    // true as soon as it was set.
    bool WaitForStop(int milliseconds);

    mutable std::mutex statusMutex_;
    std::string statusText_;
    std::thread workerThread_;
    AutoResetEvent stopEvent_;
};
