#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "imaging/PixelBuffer.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"
#include "platform/sim/SimCanvas.h"

// The role a mouse button plays once the system's swap setting has been applied.
enum class ButtonRole { Primary, Secondary, Middle };
enum class ButtonAction { Down, Up };

// One window of the simulated desktop. On its own it is a plain window filled with one colour
// (an editor, a tool window, a taskbar); subclasses draw other content and react to input and
// time. Its rectangle is relative to its parent's top-left corner, or to the screen for a
// top-level window, so children follow their parent when it moves.
class SimWindow {
  public:
    SimWindow(std::string className, std::string title, const ScreenRect& rect,
              std::uint32_t fillColour);
    virtual ~SimWindow() = default;

    // Draws the window's own pixels, in window coordinates, where the canvas shows it; a plain
    // window fills itself with its colour.
    virtual void Draw(SimCanvas& canvas) const;
    std::uint32_t FillColour() const { return fillColour_; }
    // A mouse button event at (x, y) of the window, counted from its top-left corner.
    virtual void OnMouseButton(ButtonRole /*role*/, ButtonAction /*action*/, int /*x*/, int /*y*/) {
    }
    // A key event while the window is the foreground window.
    virtual void OnKey(int /*virtualKey*/, ButtonAction /*action*/, bool /*controlHeld*/) {}
    virtual void OnTimePassed(std::uint32_t /*milliseconds*/) {}
    // Called after the desktop changed the window's size.
    virtual void OnResized() {}

    const std::string& ClassName() const { return className_; }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const ScreenRect& Rect() const { return rect_; }
    void SetRect(const ScreenRect& rect) { rect_ = rect; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Minimised() const { return minimised_; }
    void SetMinimised(bool minimised) { minimised_ = minimised; }
    bool ShellWindow() const { return shellWindow_; }
    // Kept in front of every window that is not, as a window manager keeps "always on top".
    bool AlwaysOnTop() const { return alwaysOnTop_; }
    void SetAlwaysOnTop(bool alwaysOnTop) { alwaysOnTop_ = alwaysOnTop; }
    void SetShellWindow(bool shellWindow) { shellWindow_ = shellWindow; }

    WindowHandle Handle() const { return handle_; }
    WindowHandle Parent() const { return parent_; }
    // Children back to front: the last one is drawn on top.
    const std::vector<WindowHandle>& Children() const { return children_; }

  private:
    friend class SimDesktop;

    std::string className_;
    std::string title_;
    ScreenRect rect_;
    std::uint32_t fillColour_;
    bool visible_ = true;
    bool minimised_ = false;
    bool shellWindow_ = false;
    bool alwaysOnTop_ = false;
    WindowHandle handle_ = kNoWindow;
    WindowHandle parent_ = kNoWindow;
    std::vector<WindowHandle> children_;
};
