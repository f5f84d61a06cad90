#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tools/x11/ChildProcess.h"

// What the test window shows and how it presents itself; set in a chain, as in
// TestWindowOptions().Title("Game").At(100, 80).
struct TestWindowOptions {
    std::string title = "Practice";
    std::string className = "TavrelixTestWindow";
    std::uint32_t seed = 1;  // the practice game's session seed; the page shows its first board
    std::optional<std::pair<int, int>> position;  // asked of the window manager, frame included
    std::string type;                             // an EWMH window type such as "DOCK"
    bool undecorated = false;
    bool playing = false;  // the game is played: clicks and Control+0 reach it, time passes
    int zoomPercent = 100;
    std::optional<std::pair<int, int>> size;  // the page at the top-left corner, white around it
    bool blank = false;                       // white only, no page

    TestWindowOptions& Title(std::string text) {
        title = std::move(text);
        return *this;
    }
    TestWindowOptions& Class(std::string name) {
        className = std::move(name);
        return *this;
    }
    TestWindowOptions& Seed(std::uint32_t value) {
        seed = value;
        return *this;
    }
    TestWindowOptions& At(int x, int y) {
        position = std::pair{x, y};
        return *this;
    }
    TestWindowOptions& Type(std::string name) {
        type = std::move(name);
        return *this;
    }
    TestWindowOptions& Undecorated() {
        undecorated = true;
        return *this;
    }
    TestWindowOptions& Playing() {
        playing = true;
        return *this;
    }
    TestWindowOptions& Zoom(int percent) {
        zoomPercent = percent;
        return *this;
    }
    TestWindowOptions& Size(int width, int height) {
        size = std::pair{width, height};
        return *this;
    }
    TestWindowOptions& Blank() {
        blank = true;
        return *this;
    }
};

// The x11_test_window program showing a practice page in a window of its own.
class TestWindow {
  public:
    // Starts the program on `display` and waits until its page is on the screen; null with the
    // reason in `error` when it does not come up.
    static std::unique_ptr<TestWindow> Start(const std::string& display,
                                             const TestWindowOptions& options, std::string* error);

    unsigned long window() const { return window_; }
    // The next thing the window received ("press x y button" or "key keysym state") or, while
    // playing, reported ("record {json}"), waiting at most `timeoutMs`.
    std::optional<std::string> NextEvent(int timeoutMs) { return process_->ReadLine(timeoutMs); }
    // Ends the program; its window goes with it. Safe to call twice.
    void Stop() { process_->Stop(); }

  private:
    TestWindow(std::unique_ptr<ChildProcess> process, unsigned long window)
        : process_(std::move(process)), window_(window) {}

    std::unique_ptr<ChildProcess> process_;
    unsigned long window_;
};
