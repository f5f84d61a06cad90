#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;

// What the pointer did, in screen coordinates.
struct PointerEvent {
    enum class Kind { Motion, Press, Release };
    Kind kind = Kind::Motion;
    int x = 0;
    int y = 0;
    int button = 0;  // 1 primary, 3 secondary; 0 for a motion
};

// Every pointer event of a display as the server processes it, from every client, XTest's
// synthetic input included (through the RECORD extension): where each click landed and where
// the cursor went, for the end-to-end tests.
class PointerRecorder {
  public:
    // Starts recording on `display`; null with the reason in `error` when the server does not
    // record.
    static std::unique_ptr<PointerRecorder> Start(const std::string& display, std::string* error);
    ~PointerRecorder();
    PointerRecorder(const PointerRecorder&) = delete;
    PointerRecorder& operator=(const PointerRecorder&) = delete;

    // The events so far, in order.
    std::vector<PointerEvent> Events() const;

  private:
    PointerRecorder() = default;
    void Add(const PointerEvent& event);

    _XDisplay* control_ = nullptr;
    _XDisplay* data_ = nullptr;
    unsigned long context_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<PointerEvent> events_;
};
