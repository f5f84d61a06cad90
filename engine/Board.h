#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/AutoResetEvent.h"
#include "engine/BoardGeometry.h"
#include "engine/HoldWatch.h"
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
    // The game rectangle on the screen; false, with the game window forgotten, when the window
    // cannot be measured.
    virtual bool GetGameRect(ScreenRect* rect) = 0;

    // One locating pass and, when the game is found, one reading under `movesLock`; true when
    // the playing board was seen and read.
    bool RefreshBoard();
    // Whether the program may click now: not while the user holds the primary button.
    bool CanAct();
    // Keeps `gameWindow` current, choosing it anew when it has gone (vision/EnsureGameWindow.h).
    bool EnsureGameWindow();
    // Game coordinates to screen coordinates, in place; false, with the game window forgotten,
    // when the window cannot be measured: the game is gone.
    bool ToScreen(Point& p);
    // Drops the game window, so that the next locating pass looks for it anew.
    void ForgetGameWindow();
    // A primary-button click at game point `p` with the cursor put back; only while playing.
    void ClickAt(Point p);
    // Raises the input window and gives it the focus, when it still exists.
    void BringGameToFront();

    // The auto-play worker: one thread that repeats PlayBestMove every 2 x movePeriod ms.
    void StartWorker();
    // Asks the worker to end; from the return on it begins no press.
    void RequestStop();
    // Asks the worker to end and waits until it has, at most kStopWaitMs of real time; with
    // `reset` also ResetTiming. From the request on the worker begins no press. A worker that
    // has not ended by then is left to end by itself, and the board never presses again.
    void StopWorker(bool reset);
    bool WorkerRunning() const { return workerThread_.joinable(); }
    // Whether a worker left to end by itself is still running.
    bool DetachedWorkerRunning() const;
    // Whether a worker had to be left running; from then on nothing is pressed.
    bool Halted() const { return halted_; }
    static constexpr int kStopWaitMs = 3000;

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
    // Whether the last look found the game: its window there, not minimised, and located in
    // it. While it is false, the reading and the moves are those of a game no longer in view.
    std::atomic<bool> boardCurrent{false};
    std::atomic<bool> showHints{false};
    std::atomic<bool> playing{false};
    std::atomic<int> autoPlay{0};
    std::atomic<bool> gameEnded{false};
    std::atomic<bool> overlayShown{false};
    std::atomic<int> useActiveReactorOnly{1};
    // The look-ahead setting: 0 for the move search, otherwise the deeper search's depth.
    std::atomic<int> lookAhead{0};
    std::atomic<int> alwaysPlayAgain{1};
    std::atomic<int> movePeriod{500};
    // Worker iterations not yet seen by the supervisor; changed only by increment and exchange.
    std::atomic<long> progressCount{0};
    // The user's primary button as the worker's waits and the supervisor look at it.
    HoldWatch holdWatch;

    // Whether a press at screen point `at` may begin now: the board has not been halted, the
    // worker has not been asked to stop, the game window itself is what lies at the point, and
    // the game still shows where it was located (else the origin is forgotten). Every press of
    // the board asks it right before pressing (vision/MouseInput.h, Click).
    bool MayPressAt(CursorPoint at);

  protected:
    // Clicks at game point `p` through the one click path: the cursor there, `pauseBeforeMs`,
    // `press`, `pauseAfterMs`, the cursor back. False when nothing was pressed: the game window
    // is gone, the user holds the primary button or the press was refused.
    bool ClickWithCursorBack(Point p, std::uint32_t pauseBeforeMs,
                             const std::function<void()>& press, std::uint32_t pauseAfterMs);

    Platform& platform_;
    // Set while RefreshBoard reads right after a locating pass of the game window: the reading
    // then takes the window's rectangle, the user's button and its pixels from that pass.
    // Guarded by movesLock.
    bool readingAfterPass_ = false;

  private:
    // Told by the worker when it ends; shared with it so that a worker left running can still
    // tell it.
    struct WorkerEnd {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };

    void AutoPlayWorker();
    // Waits `milliseconds` on the platform clock, looking at the stop event and the user's
    // button between slices; true as soon as the stop event was set.
    bool WaitForStop(int milliseconds);
    void SampleHold();
    // Whether the calling thread is this board's worker.
    bool OnWorkerThread() const;
    // Whether this thread must press nothing: the board is halted, or this is the worker and it
    // has been asked to stop.
    bool StopAsked() const;

    mutable std::mutex statusMutex_;
    std::string statusText_;
    std::thread workerThread_;
    std::shared_ptr<WorkerEnd> workerEnd_;
    AutoResetEvent stopEvent_;
    std::atomic<bool> stopRequested_{false};
    // Held from the last look at the stop request through the press.
    std::mutex pressMutex_;
    std::atomic<bool> halted_{false};
};
