#pragma once

#include <string>
#include <vector>

#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"

// The desktop's windows, as far as Tavrelix needs them. Every query on a window that has gone
// is an ordinary result (empty, false or kNoWindow), never an error.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Top-level windows, front to back.
    virtual std::vector<WindowHandle> TopLevelWindows() const = 0;
    // Every descendant of `window`, depth first.
    virtual std::vector<WindowHandle> Descendants(WindowHandle window) const = 0;

    virtual std::string ClassName(WindowHandle window) const = 0;
    virtual std::string Title(WindowHandle window) const = 0;
    // The outer rectangle (frame included) in screen coordinates; false when the window is gone.
    virtual bool OuterRect(WindowHandle window, ScreenRect* rect) const = 0;
    virtual bool IsValid(WindowHandle window) const = 0;
    virtual bool IsVisible(WindowHandle window) const = 0;
    virtual bool IsMinimised(WindowHandle window) const = 0;
    // A window of the desktop shell (dock, desktop, toolbar, menu, tooltip, notification, splash
    // or utility window) that is never a game window.
    virtual bool IsShellWindow(WindowHandle window) const = 0;
    virtual WindowHandle Parent(WindowHandle window) const = 0;
    // The root of all windows.
    virtual WindowHandle DesktopWindow() const = 0;
    // The deepest visible window at a screen point.
    virtual WindowHandle WindowAt(int x, int y) const = 0;
    virtual WindowHandle ForegroundWindow() const = 0;

    virtual void BringToTop(WindowHandle window) = 0;
    virtual void SetForeground(WindowHandle window) = 0;
    // Changes the outer size; the position and the stacking order stay.
    virtual void ResizeKeepingPosition(WindowHandle window, int width, int height) = 0;
};
