#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ScreenRect.h"
#include "platform/x11/X11Platform.h"
#include "platform/x11/X11Resources.h"
#include "tools/WaitUntil.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"

// A private X server with the X11 platform opened on it, a connection of the test's own for
// what the platform does not do (iconifying, pointer mapping, client geometry), and the test
// windows started on it.
class X11Desktop {
  public:
    static std::unique_ptr<X11Desktop> Start(const XvfbOptions& options, std::string* error);

    Platform& platform() { return platform_->platform(); }
    X11Platform& x11() { return *platform_; }
    const std::string& name() const { return server_->display(); }
    // Another platform on the same server, capturing with `method`.
    std::unique_ptr<X11Platform> OpenPlatform(CaptureMethod method, std::string* error) const;

    // Starts a test window; null (with a test failure recorded) when it does not come up.
    TestWindow* StartWindow(const TestWindowOptions& options);
    void StopWindows() { windows_.clear(); }

    // The client area of `window` on the screen, read without the platform.
    ScreenRect ClientRect(unsigned long window) const;
    // Makes a mapped window of the given place and size inside `parent`, as a program's inner
    // window; it goes with its parent.
    unsigned long StartChild(unsigned long parent, const ScreenRect& place) const;
    // Asks for the window to be placed at (x, y), as a program moving its window does.
    void Move(unsigned long window, int x, int y) const;
    // Asks the window manager to iconify `window`, as its minimise button does.
    void Iconify(unsigned long window) const;
    // Leaves `window` only the old WM_NAME, set to `latin1`.
    void SetOnlyLatin1Name(unsigned long window, const std::string& latin1) const;
    // The pointer's button mapping: entry i is the logical button of physical button i + 1.
    std::vector<unsigned char> PointerMapping() const;
    // Sets the mapping, waiting while the server refuses because a button is held; false when
    // it never takes it.
    bool SetPointerMapping(const std::vector<unsigned char>& map) const;
    // Gives the screen a new size through RandR, as a resolution change or a monitor plugged in
    // or out does (the server allows sizes up to the one it started with); false when refused.
    bool SetScreenSize(int width, int height) const;

  private:
    X11Desktop() = default;

    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<X11Platform> platform_;
    XDisplayPtr display_;
    std::vector<std::unique_ptr<TestWindow>> windows_;
};
