#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/InputDevice.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowSystem.h"

// A desktop reached from several threads: every call holds one lock, so that the calls reach
// the desktop one at a time, as a display server handles its clients' requests. The
// user-interface thread and the auto-play worker both use the desktop; the X11 desktop and
// the simulated one are wrapped in these.

class SerialWindowSystem : public WindowSystem {
  public:
    SerialWindowSystem(WindowSystem& inner, std::recursive_mutex& mutex)
        : inner_(inner), mutex_(mutex) {}

    std::vector<WindowHandle> TopLevelWindows() const override;
    std::vector<WindowHandle> Descendants(WindowHandle window) const override;
    std::string ClassName(WindowHandle window) const override;
    std::string Title(WindowHandle window) const override;
    bool OuterRect(WindowHandle window, ScreenRect* rect) const override;
    bool IsValid(WindowHandle window) const override;
    bool IsVisible(WindowHandle window) const override;
    bool IsMinimised(WindowHandle window) const override;
    bool IsShellWindow(WindowHandle window) const override;
    WindowHandle Parent(WindowHandle window) const override;
    WindowHandle DesktopWindow() const override;
    WindowHandle WindowAt(int x, int y) const override;
    WindowHandle ForegroundWindow() const override;
    void BringToTop(WindowHandle window) override;
    void SetForeground(WindowHandle window) override;
    void ResizeKeepingPosition(WindowHandle window, int width, int height) override;

  private:
    WindowSystem& inner_;
    std::recursive_mutex& mutex_;
};

class SerialScreenCapture : public ScreenCapture {
  public:
    SerialScreenCapture(ScreenCapture& inner, std::recursive_mutex& mutex)
        : inner_(inner), mutex_(mutex) {}

    bool Capture(const ScreenRect& rect, PixelBuffer& picture) override;
    int BitsPerPixel() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

  private:
    ScreenCapture& inner_;
    std::recursive_mutex& mutex_;
};

class SerialInputDevice : public InputDevice {
  public:
    SerialInputDevice(InputDevice& inner, std::recursive_mutex& mutex)
        : inner_(inner), mutex_(mutex) {}

    void SendMouse(const MouseRecord& record) override;
    void SendKey(const KeyRecord& record) override;
    bool IsButtonDown(int virtualKey) const override;
    bool ButtonsSwapped() const override;
    CursorPoint CursorPosition() const override;

  private:
    InputDevice& inner_;
    std::recursive_mutex& mutex_;
};
