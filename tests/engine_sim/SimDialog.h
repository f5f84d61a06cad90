#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoPlayController.h"
#include "app/ControllerHost.h"
#include "engine/Board.h"
#include "platform/sim/SimSystem.h"

// The main window as the controller's tests see it. The test's thread plays the user-interface
// thread: it runs the commands and fires the timers as simulated time reaches them. The lines,
// buttons and board view are recorded.
//
// While the worker plays, the worker moves the simulated time on, and each advance that reaches
// a timer waits until the user-interface thread has taken the timer up, so that the timers
// fire on time however fast the worker runs. Otherwise the user-interface thread moves the time
// on itself. While the user-interface thread is in a step or a command, such an advance waits
// for it a little real time only, and goes on for a little simulated time at most, as the step
// may itself be waiting for the worker: to end, or to let go of the board's lock.
class SimDialog : public ControllerHost {
  public:
    explicit SimDialog(SimSystem& sim);
    ~SimDialog() override;

    void Attach(AutoPlayController& controller, Board& board);
    // Runs on every advance of the simulated time, on the thread that advances it, with the
    // simulated desktop locked: the simulated user's doings.
    void OnTimePassed(std::function<void()> hook);

    // Runs a button command on the user-interface thread.
    void Command(const std::function<void()>& command);
    // Lets `ms` of simulated time pass, firing the timers that fall due up to its end, or less
    // when `until` (looked at with the simulated desktop locked) holds first; whether `until`
    // held. With `coarseStepMs` this thread moves the time on by that much at a time, even while
    // the worker plays, and each timer fires once per step at most, so that hours pass quickly.
    bool RunFor(std::uint32_t ms, const std::function<bool()>& until = {},
                std::uint32_t coarseStepMs = 0);
    // From here on the worker never waits for the timers: the test ends.
    void Release();

    void SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    void SetLineText(int line, const std::string& text) override;
    void RedrawBoardView() override { ++boardViewRedraws; }
    void EnableButton(int id, bool enabled) override { buttonsEnabled[id] = enabled; }
    void SetStartStopFace(const std::string& caption, const std::array<int, 4>& pictures) override;
    void SetBusy(bool busy) override { this->busy = busy; }

    bool TimerArmed(int id) const;

    std::array<std::string, 2> lines;
    // The status line's texts in the order it showed them, each change once.
    std::vector<std::string> statusHistory;
    std::map<int, bool> buttonsEnabled;
    std::string startStopCaption;
    std::array<int, 4> startStopPictures{};
    bool busy = false;
    int boardViewRedraws = 0;
    // The time each step ran at, by timer id.
    std::map<int, std::vector<std::uint32_t>> firings;
    // The time each timer was armed at, by timer id.
    std::map<int, std::vector<std::uint32_t>> armings;

  private:
    struct Timer {
        std::uint32_t dueTick;
        std::uint32_t periodMs;
    };

    void TimePassed(std::uint32_t milliseconds);
    // Under mutex_.
    bool AnyDue(std::uint32_t now) const;
    // How long ago the timer most overdue fell due; 0 when none is.
    std::uint32_t OverdueMs(std::uint32_t now) const;
    std::uint32_t UntilNextDue(std::uint32_t now) const;
    // Takes up the timers due at `now`, in the order they fell due, and arms them again.
    std::vector<int> TakeDue(std::uint32_t now);
    void SetInStep(bool inStep);

    SimSystem& sim_;
    AutoPlayController* controller_ = nullptr;
    Board* board_ = nullptr;
    std::function<void()> hook_;
    const std::thread::id uiThread_ = std::this_thread::get_id();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, Timer> timers_;
    bool inStep_ = false;
    bool released_ = false;
};
