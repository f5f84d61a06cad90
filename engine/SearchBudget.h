#pragma once

#include <chrono>

// How long a search may go on. The search asks now and then and, once the budget is spent,
// returns the best answer it has.
class SearchBudget {
  public:
    virtual ~SearchBudget() = default;
    virtual bool Spent() = 0;
};

// A budget of time on the steady clock from the budget's making.
class DeadlineBudget final : public SearchBudget {
  public:
    explicit DeadlineBudget(std::chrono::microseconds allowed)
        : deadline_(std::chrono::steady_clock::now() + allowed) {}
    bool Spent() override { return std::chrono::steady_clock::now() >= deadline_; }

  private:
    std::chrono::steady_clock::time_point deadline_;
};
