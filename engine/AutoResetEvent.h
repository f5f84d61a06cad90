#pragma once

#include <mutex>

// An event that lets one waiter through per Set and then closes again by itself. Nobody blocks
// on it: the auto-play worker checks it between the slices of its waits, which go through the
// platform clock so that simulated time can run faster than real time.
class AutoResetEvent {
  public:
    void Set();
    void Reset();
    // Whether the event was set; a set event is reset by the test.
    bool TryWait();

  private:
    std::mutex mutex_;
    bool set_ = false;
};
