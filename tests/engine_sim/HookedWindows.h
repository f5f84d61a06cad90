#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/WindowSystem.h"

// Another window system's windows, with a hook that runs inside each raise: the place where a
// window the program is about to click can close, move or be covered.
class HookedWindows : public WindowSystem {
  public:
    explicit HookedWindows(WindowSystem& inner) : inner_(inner) {}

    std::function<void()> onRaise;

    std::vector<WindowHandle> TopLevelWindows() const override { return inner_.TopLevelWindows(); }
    std::vector<WindowHandle> Descendants(WindowHandle w) const override {
        return inner_.Descendants(w);
    }
    std::string ClassName(WindowHandle w) const override { return inner_.ClassName(w); }
    std::string Title(WindowHandle w) const override { return inner_.Title(w); }
    bool OuterRect(WindowHandle w, ScreenRect* rect) const override {
        return inner_.OuterRect(w, rect);
    }
    bool IsValid(WindowHandle w) const override { return inner_.IsValid(w); }
    bool IsVisible(WindowHandle w) const override { return inner_.IsVisible(w); }
    bool IsMinimised(WindowHandle w) const override { return inner_.IsMinimised(w); }
    bool IsShellWindow(WindowHandle w) const override { return inner_.IsShellWindow(w); }
    WindowHandle Parent(WindowHandle w) const override { return inner_.Parent(w); }
    WindowHandle DesktopWindow() const override { return inner_.DesktopWindow(); }
    WindowHandle WindowAt(int x, int y) const override { return inner_.WindowAt(x, y); }
    WindowHandle ForegroundWindow() const override { return inner_.ForegroundWindow(); }
    void BringToTop(WindowHandle w) override { inner_.BringToTop(w); }
    // The raise ends with the activation.
    void SetForeground(WindowHandle w) override {
        inner_.SetForeground(w);
        if (onRaise) {
            onRaise();
        }
    }
    void ResizeKeepingPosition(WindowHandle w, int width, int height) override {
        inner_.ResizeKeepingPosition(w, width, height);
    }

  private:
    WindowSystem& inner_;
};
