#pragma once

// A platform that passes every call on to another one and adds up the time spent in its calls:
// the screen captures on one side, every other call (the window, screen-size and pointer
// questions) on the other. The benchmarks split a refresh into its stages with it.

#include <chrono>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct PlatformTime {
    std::chrono::nanoseconds captures{0};
    std::chrono::nanoseconds otherCalls{0};
};

namespace timed_platform {

class Stopwatch {
  public:
    explicit Stopwatch(std::chrono::nanoseconds& total)
        : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~Stopwatch() { total_ += std::chrono::steady_clock::now() - start_; }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

  private:
    std::chrono::nanoseconds& total_;
    std::chrono::steady_clock::time_point start_;
};

class Windows : public WindowSystem {
  public:
    Windows(WindowSystem& inner, PlatformTime& time) : inner_(inner), time_(time) {}
    std::vector<WindowHandle> TopLevelWindows() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.TopLevelWindows();
    }
    std::vector<WindowHandle> Descendants(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.Descendants(window);
    }
    std::string ClassName(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.ClassName(window);
    }
    std::string Title(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.Title(window);
    }
    bool OuterRect(WindowHandle window, ScreenRect* rect) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.OuterRect(window, rect);
    }
    bool IsValid(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.IsValid(window);
    }
    bool IsVisible(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.IsVisible(window);
    }
    bool IsMinimised(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.IsMinimised(window);
    }
    bool IsShellWindow(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.IsShellWindow(window);
    }
    WindowHandle Parent(WindowHandle window) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.Parent(window);
    }
    WindowHandle DesktopWindow() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.DesktopWindow();
    }
    WindowHandle WindowAt(int x, int y) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.WindowAt(x, y);
    }
    WindowHandle ForegroundWindow() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.ForegroundWindow();
    }
    void BringToTop(WindowHandle window) override {
        Stopwatch watch(time_.otherCalls);
        inner_.BringToTop(window);
    }
    void SetForeground(WindowHandle window) override {
        Stopwatch watch(time_.otherCalls);
        inner_.SetForeground(window);
    }
    void ResizeKeepingPosition(WindowHandle window, int width, int height) override {
        Stopwatch watch(time_.otherCalls);
        inner_.ResizeKeepingPosition(window, width, height);
    }

  private:
    WindowSystem& inner_;
    PlatformTime& time_;
};

class Screen : public ScreenCapture {
  public:
    Screen(ScreenCapture& inner, PlatformTime& time) : inner_(inner), time_(time) {}
    bool Capture(const ScreenRect& rect, PixelBuffer& picture) override {
        Stopwatch watch(time_.captures);
        return inner_.Capture(rect, picture);
    }
    int BitsPerPixel() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.BitsPerPixel();
    }
    int ScreenWidth() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.ScreenWidth();
    }
    int ScreenHeight() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.ScreenHeight();
    }

  private:
    ScreenCapture& inner_;
    PlatformTime& time_;
};

class Input : public InputDevice {
  public:
    Input(InputDevice& inner, PlatformTime& time) : inner_(inner), time_(time) {}
    void SendMouse(const MouseRecord& record) override {
        Stopwatch watch(time_.otherCalls);
        inner_.SendMouse(record);
    }
    void SendKey(const KeyRecord& record) override {
        Stopwatch watch(time_.otherCalls);
        inner_.SendKey(record);
    }
    bool IsButtonDown(int virtualKey) const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.IsButtonDown(virtualKey);
    }
    bool ButtonsSwapped() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.ButtonsSwapped();
    }
    CursorPoint CursorPosition() const override {
        Stopwatch watch(time_.otherCalls);
        return inner_.CursorPosition();
    }

  private:
    InputDevice& inner_;
    PlatformTime& time_;
};

}  // namespace timed_platform

// The timed platform over `inner`; `time` grows with every call.
class TimedPlatform {
  public:
    explicit TimedPlatform(Platform& inner)
        : windows_(inner.windows, time),
          screen_(inner.screen, time),
          input_(inner.input, time),
          platform_{windows_, screen_, input_, inner.clock} {}

    Platform& platform() { return platform_; }

    PlatformTime time;

  private:
    timed_platform::Windows windows_;
    timed_platform::Screen screen_;
    timed_platform::Input input_;
    Platform platform_;
};
