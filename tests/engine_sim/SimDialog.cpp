#include "tests/engine_sim/SimDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// How far ahead of now a timer falls due; negative once it has.
std::int32_t DueIn(std::uint32_t dueTick, std::uint32_t now) {
    return static_cast<std::int32_t>(dueTick - now);
}

// Keeps a test whose worker never gets anywhere from hanging; not a speed goal.
constexpr auto kRealTimeGuard = std::chrono::minutes(10);
constexpr auto kWorkerPoll = std::chrono::milliseconds(2);
// How long an advance that reaches a timer waits for a step in progress to end, and how far
// past the timer the worker may go while the step runs.
constexpr auto kStepWait = std::chrono::milliseconds(20);
constexpr std::uint32_t kStepSlackMs = 250;
// The longest step this thread moves the time by while it waits for `until`.
constexpr std::uint32_t kUntilStepMs = 50;

}  // namespace

SimDialog::SimDialog(SimSystem& sim) : sim_(sim) {
    sim_.clock.SetListener([this](std::uint32_t milliseconds) { TimePassed(milliseconds); });
}

SimDialog::~SimDialog() {
    Release();
    sim_.clock.SetListener([this](std::uint32_t milliseconds) {
        std::lock_guard lock(sim_.mutex);
        sim_.desktop.TimePassed(milliseconds);
    });
}

void SimDialog::Attach(AutoPlayController& controller, Board& board) {
    controller_ = &controller;
    board_ = &board;
}

void SimDialog::OnTimePassed(std::function<void()> hook) {
    std::lock_guard lock(sim_.mutex);
    hook_ = std::move(hook);
}

void SimDialog::TimePassed(std::uint32_t milliseconds) {
    {
        std::lock_guard lock(sim_.mutex);
        sim_.desktop.TimePassed(milliseconds);
        if (hook_) {
            hook_();
        }
    }
    if (std::this_thread::get_id() == uiThread_) {
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.notify_all();
    bool waitingForStep = false;
    std::chrono::steady_clock::time_point stepDeadline;
    while (!released_ && AnyDue(sim_.clock.TickCount())) {
        // A step may be waiting for the worker: to end, which it does at its next look at the
        // stop request, or to let go of the board's lock, which it holds for a few simulated
        // milliseconds. So while a step runs the worker may go on a little, in real time and in
        // simulated time, but no further.
        const bool mayPassStep = inStep_ && OverdueMs(sim_.clock.TickCount()) <= kStepSlackMs;
        if (!mayPassStep) {
            waitingForStep = false;
            changed_.wait(lock);
            continue;
        }
        if (!waitingForStep) {
            waitingForStep = true;
            stepDeadline = std::chrono::steady_clock::now() + kStepWait;
        }
        if (changed_.wait_until(lock, stepDeadline) == std::cv_status::timeout) {
            return;
        }
    }
}

std::uint32_t SimDialog::OverdueMs(std::uint32_t now) const {
    std::int32_t overdue = 0;
    for (const auto& [id, timer] : timers_) {
        overdue = std::max(overdue, -DueIn(timer.dueTick, now));
    }
    return static_cast<std::uint32_t>(overdue);
}

bool SimDialog::AnyDue(std::uint32_t now) const {
    return std::ranges::any_of(timers_,
                               [&](const auto& t) { return DueIn(t.second.dueTick, now) <= 0; });
}

std::uint32_t SimDialog::UntilNextDue(std::uint32_t now) const {
    std::int32_t next = std::numeric_limits<std::int32_t>::max();
    for (const auto& [id, timer] : timers_) {
        next = std::min(next, std::max<std::int32_t>(DueIn(timer.dueTick, now), 0));
    }
    return static_cast<std::uint32_t>(next);
}

std::vector<int> SimDialog::TakeDue(std::uint32_t now) {
    std::vector<std::pair<std::int32_t, int>> due;
    for (auto& [id, timer] : timers_) {
        const std::int32_t in = DueIn(timer.dueTick, now);
        if (in <= 0) {
            due.emplace_back(in, id);
            // Periods are kept without drift; the periods missed meanwhile fire once.
            while (DueIn(timer.dueTick, now) <= 0) {
                timer.dueTick += timer.periodMs;
            }
        }
    }
    std::ranges::sort(due);
    std::vector<int> ids;
    for (const auto& entry : due) {
        ids.push_back(entry.second);
    }
    return ids;
}

void SimDialog::SetInStep(bool inStep) {
    std::lock_guard lock(mutex_);
    inStep_ = inStep;
    changed_.notify_all();
}

void SimDialog::Command(const std::function<void()>& command) {
    SetInStep(true);
    command();
    SetInStep(false);
}

bool SimDialog::RunFor(std::uint32_t ms, const std::function<bool()>& until,
                       std::uint32_t coarseStepMs) {
    const std::uint32_t start = sim_.clock.TickCount();
    const auto guard = std::chrono::steady_clock::now() + kRealTimeGuard;
    const auto passed = [&] { return sim_.clock.TickCount() - start >= ms; };
    for (;;) {
        if (until) {
            std::lock_guard lock(sim_.mutex);
            if (until()) {
                return true;
            }
        }
        const std::uint32_t now = sim_.clock.TickCount();
        // A worker that plays on may take the time past the end; the timers that fall due after
        // it wait for the next run, or a busy worker would keep this one going for ever.
        const std::uint32_t dueUpTo = passed() ? start + ms : now;
        std::vector<int> due;
        std::uint32_t stepMs = 0;
        {
            std::lock_guard lock(mutex_);
            due = TakeDue(dueUpTo);
            inStep_ = !due.empty();
            changed_.notify_all();
            stepMs = std::min(UntilNextDue(now), ms - (now - start));
        }
        if (!due.empty()) {
            for (const int id : due) {
                if (TimerArmed(id)) {
                    firings[id].push_back(now);
                    controller_->OnTimer(id);
                }
            }
            SetInStep(false);
            continue;
        }
        // The timers due at the end have fired.
        if (passed()) {
            return !until;
        }
        if (std::chrono::steady_clock::now() > guard) {
            ADD_FAILURE() << "simulated time stood still";
            return false;
        }
        if (coarseStepMs != 0) {
            stepMs = std::min(coarseStepMs, ms - (now - start));
        } else if (board_ != nullptr && board_->WorkerRunning()) {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, kWorkerPoll,
                              [&] { return AnyDue(sim_.clock.TickCount()) || passed(); });
            continue;
        } else if (until) {
            stepMs = std::min(stepMs, kUntilStepMs);
        }
        sim_.clock.Advance(std::max<std::uint32_t>(stepMs, 1));
    }
}

void SimDialog::Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

void SimDialog::SetTimer(int id, int periodMs) {
    armings[id].push_back(sim_.clock.TickCount());
    std::lock_guard lock(mutex_);
    const auto period = static_cast<std::uint32_t>(std::max(periodMs, 1));
    timers_[id] = {sim_.clock.TickCount() + period, period};
}

void SimDialog::KillTimer(int id) {
    std::lock_guard lock(mutex_);
    timers_.erase(id);
}

bool SimDialog::TimerArmed(int id) const {
    std::lock_guard lock(mutex_);
    return timers_.contains(id);
}

void SimDialog::SetLineText(int line, const std::string& text) {
    lines.at(static_cast<std::size_t>(line)) = text;
    if (line == 0 && (statusHistory.empty() || statusHistory.back() != text)) {
        statusHistory.push_back(text);
    }
}

void SimDialog::SetStartStopFace(const std::string& caption, const std::array<int, 4>& pictures) {
    startStopCaption = caption;
    startStopPictures = pictures;
}
