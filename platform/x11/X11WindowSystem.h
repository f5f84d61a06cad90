#pragma once

#include "platform/WindowSystem.h"
#include "platform/x11/WindowFacts.h"
#include "platform/x11/X11Connection.h"

// The desktop's windows on X11. A window manager following EWMH is used where it runs (stacking
// order, frame extents, activation); without one, the root's children and plain requests stand
// in. Handles are client windows, never the window manager's frames.
class X11WindowSystem : public WindowSystem {
  public:
    explicit X11WindowSystem(X11Connection& connection)
        : connection_(connection), facts_(connection) {}

    // _NET_CLIENT_LIST_STACKING reversed; the root's children reversed without a window manager.
    std::vector<WindowHandle> TopLevelWindows() const override;
    // XQueryTree, walked depth first with each window's children front to back.
    std::vector<WindowHandle> Descendants(WindowHandle window) const override;

    // The class part of WM_CLASS.
    std::string ClassName(WindowHandle window) const override;
    // _NET_WM_NAME (UTF-8), else WM_NAME (Latin-1 converted to UTF-8).
    std::string Title(WindowHandle window) const override;
    // The position, size, border and _NET_FRAME_EXTENTS kept (WindowFacts).
    bool OuterRect(WindowHandle window, ScreenRect* rect) const override;
    // XGetWindowAttributes succeeds (kept until the window's DestroyNotify).
    bool IsValid(WindowHandle window) const override;
    // The map state is IsViewable (kept until a window is mapped, unmapped or reparented).
    bool IsVisible(WindowHandle window) const override;
    // WM_STATE is IconicState, or _NET_WM_STATE holds _NET_WM_STATE_HIDDEN.
    bool IsMinimised(WindowHandle window) const override;
    // _NET_WM_WINDOW_TYPE names a shell window type.
    bool IsShellWindow(WindowHandle window) const override;
    // XQueryTree; a managed client's parent is the root, not the window manager's frame.
    WindowHandle Parent(WindowHandle window) const override;
    // The root window of the default screen.
    WindowHandle DesktopWindow() const override;
    // XTranslateCoordinates down the tree; a point on a frame gives the frame's client.
    WindowHandle WindowAt(int x, int y) const override;
    // _NET_ACTIVE_WINDOW; the input focus (XGetInputFocus) without a window manager.
    WindowHandle ForegroundWindow() const override;

    // A _NET_RESTACK_WINDOW message when the window manager supports it, else XRaiseWindow.
    void BringToTop(WindowHandle window) override;
    // A _NET_ACTIVE_WINDOW message when supported, else XRaiseWindow and XSetInputFocus.
    void SetForeground(WindowHandle window) override;
    // XResizeWindow of the client, less the frame extents; the window manager keeps the place.
    void ResizeKeepingPosition(WindowHandle window, int width, int height) override;

  private:
    bool WindowManagerRunning() const;
    bool WindowManagerSupports(unsigned long atom) const;
    bool IsManagedClient(unsigned long window) const;
    unsigned long ClientInFrame(unsigned long frame) const;
    void SendToRoot(unsigned long window, unsigned long messageType, long data0, long data1,
                    long data2) const;

    X11Connection& connection_;
    // Properties, sizes and map states read before, kept until the server says they changed.
    mutable WindowFacts facts_;
};
