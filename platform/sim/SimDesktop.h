#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "imaging/PixelBuffer.h"
#include "platform/WindowSystem.h"
#include "platform/sim/SimWindow.h"

// The simulated desktop's windows: it owns them, keeps their stacking order and parentage,
// answers the window queries and composes the screen from what they draw.
class SimDesktop : public WindowSystem {
  public:
    explicit SimDesktop(std::uint32_t backgroundColour = 0x204060);

    // Adds `window` as a top-level window in front of all others, or as the front-most child
    // of `parent`. Gives its handle.
    WindowHandle Add(std::unique_ptr<SimWindow> window, WindowHandle parent = kNoWindow);
    // Removes the window and its descendants; their handles stop being valid.
    void Close(WindowHandle window);
    // The window itself, or null when the handle is not valid.
    SimWindow* Find(WindowHandle window) const;
    void MoveTo(WindowHandle window, int left, int top);

    // The screen's `area` as the windows draw it, top-level windows back to front and each
    // one's children over it, into `picture`, whose top-left pixel shows screen point (left,
    // top); the area must lie inside the picture. Hidden and minimised windows are left out.
    void Compose(const ScreenRect& area, PixelBuffer& picture, int left, int top) const;
    // Lets every window see the time pass.
    void TimePassed(std::uint32_t milliseconds);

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
    WindowHandle DesktopWindow() const override { return kDesktopHandle; }
    WindowHandle WindowAt(int x, int y) const override;
    WindowHandle ForegroundWindow() const override { return foreground_; }
    void BringToTop(WindowHandle window) override;
    // Activates and raises the window, as a window manager does.
    void SetForeground(WindowHandle window) override;
    void ResizeKeepingPosition(WindowHandle window, int width, int height) override;

  private:
    static constexpr WindowHandle kDesktopHandle = 1;

    WindowHandle DeepestAt(WindowHandle window, int x, int y) const;
    // Where a composed picture lies on the screen.
    struct Placement {
        PixelBuffer& picture;
        int left;
        int top;
    };
    void DrawTree(const SimWindow& window, const ScreenRect& clip, const Placement& at) const;
    void CollectDescendants(const SimWindow& window, std::vector<WindowHandle>& out) const;

    std::uint32_t backgroundColour_;
    std::map<WindowHandle, std::unique_ptr<SimWindow>> windows_;
    std::vector<WindowHandle> stacking_;  // top-level windows, back to front
    WindowHandle foreground_ = kNoWindow;
    WindowHandle nextHandle_ = 0x100;
};
