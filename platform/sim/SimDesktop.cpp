#include "platform/sim/SimDesktop.h"

#include <algorithm>
#include <utility>

namespace {

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool Contains(const ScreenRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

SimDesktop::SimDesktop(std::uint32_t backgroundColour) : backgroundColour_(backgroundColour) {}

WindowHandle SimDesktop::Add(std::unique_ptr<SimWindow> window, WindowHandle parent) {
    const WindowHandle handle = nextHandle_++;
    window->handle_ = handle;
    if (SimWindow* owner = Find(parent)) {
        window->parent_ = parent;
        owner->children_.push_back(handle);
    } else {
        stacking_.push_back(handle);
    }
    windows_[handle] = std::move(window);
    if (parent == kNoWindow || Find(parent) == nullptr) {
        BringToTop(handle);
    }
    return handle;
}

void SimDesktop::Close(WindowHandle window) {
    SimWindow* closing = Find(window);
    if (closing == nullptr) {
        return;
    }
    for (WindowHandle child : std::vector<WindowHandle>(closing->children_)) {
        Close(child);
    }
    if (SimWindow* parent = Find(closing->parent_)) {
        std::erase(parent->children_, window);
    }
    std::erase(stacking_, window);
    if (foreground_ == window) {
        foreground_ = kNoWindow;
    }
    windows_.erase(window);
}

SimWindow* SimDesktop::Find(WindowHandle window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

void SimDesktop::MoveTo(WindowHandle window, int left, int top) {
    if (SimWindow* moving = Find(window)) {
        const ScreenRect old = moving->rect_;
        moving->rect_ = {left, top, left + old.width(), top + old.height()};
    }
}

void SimDesktop::Compose(const ScreenRect& area, PixelBuffer& picture, int left, int top) const {
    const Placement at{picture, left, top};
    SimCanvas(picture, area, area.left - left, area.top - top).Fill(area, backgroundColour_);
    for (WindowHandle handle : stacking_) {
        const SimWindow& window = *Find(handle);
        if (window.visible_ && !window.minimised_) {
            DrawTree(window, area, at);
        }
    }
}

void SimDesktop::DrawTree(const SimWindow& window, const ScreenRect& clip,
                          const Placement& at) const {
    ScreenRect outer;
    OuterRect(window.handle_, &outer);
    const ScreenRect shown = Intersection(outer, clip);
    if (shown.width() <= 0 || shown.height() <= 0) {
        return;
    }
    const ScreenRect part{shown.left - outer.left, shown.top - outer.top, shown.right - outer.left,
                          shown.bottom - outer.top};
    SimCanvas canvas(at.picture, part, shown.left - at.left, shown.top - at.top);
    window.Draw(canvas);
    // Children never draw outside their parent.
    for (WindowHandle handle : window.children_) {
        const SimWindow& child = *Find(handle);
        if (child.visible_ && !child.minimised_) {
            DrawTree(child, shown, at);
        }
    }
}

void SimDesktop::TimePassed(std::uint32_t milliseconds) {
    for (const auto& entry : windows_) {
        entry.second->OnTimePassed(milliseconds);
    }
}

std::vector<WindowHandle> SimDesktop::TopLevelWindows() const {
    return {stacking_.rbegin(), stacking_.rend()};
}

std::vector<WindowHandle> SimDesktop::Descendants(WindowHandle window) const {
    std::vector<WindowHandle> out;
    if (const SimWindow* parent = Find(window)) {
        CollectDescendants(*parent, out);
    }
    return out;
}

void SimDesktop::CollectDescendants(const SimWindow& window, std::vector<WindowHandle>& out) const {
    for (WindowHandle child : window.children_) {
        out.push_back(child);
        CollectDescendants(*Find(child), out);
    }
}

std::string SimDesktop::ClassName(WindowHandle window) const {
    const SimWindow* found = Find(window);
    return found == nullptr ? std::string() : found->className_;
}

std::string SimDesktop::Title(WindowHandle window) const {
    const SimWindow* found = Find(window);
    return found == nullptr ? std::string() : found->title_;
}

bool SimDesktop::OuterRect(WindowHandle window, ScreenRect* rect) const {
    const SimWindow* found = Find(window);
    if (found == nullptr) {
        return false;
    }
    ScreenRect outer = found->rect_;
    for (const SimWindow* parent = Find(found->parent_); parent != nullptr;
         parent = Find(parent->parent_)) {
        outer.left += parent->rect_.left;
        outer.right += parent->rect_.left;
        outer.top += parent->rect_.top;
        outer.bottom += parent->rect_.top;
    }
    *rect = outer;
    return true;
}

bool SimDesktop::IsValid(WindowHandle window) const {
    return window == kDesktopHandle || Find(window) != nullptr;
}

// A window is visible only while its ancestors are, as X11's viewable state is.
bool SimDesktop::IsVisible(WindowHandle window) const {
    if (window == kDesktopHandle) {
        return true;
    }
    const SimWindow* found = Find(window);
    for (const SimWindow* w = found; w != nullptr; w = Find(w->parent_)) {
        if (!w->visible_) {
            return false;
        }
    }
    return found != nullptr;
}

bool SimDesktop::IsMinimised(WindowHandle window) const {
    const SimWindow* found = Find(window);
    return found != nullptr && found->minimised_;
}

bool SimDesktop::IsShellWindow(WindowHandle window) const {
    const SimWindow* found = Find(window);
    return found != nullptr && found->shellWindow_;
}

WindowHandle SimDesktop::Parent(WindowHandle window) const {
    const SimWindow* found = Find(window);
    if (found == nullptr) {
        return kNoWindow;
    }
    // Top-level windows are children of the root, as on X11.
    return found->parent_ == kNoWindow ? kDesktopHandle : found->parent_;
}

WindowHandle SimDesktop::WindowAt(int x, int y) const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const WindowHandle hit = DeepestAt(*it, x, y);
        if (hit != kNoWindow) {
            return hit;
        }
    }
    return kDesktopHandle;
}

WindowHandle SimDesktop::DeepestAt(WindowHandle handle, int x, int y) const {
    const SimWindow& window = *Find(handle);
    ScreenRect outer;
    OuterRect(handle, &outer);
    if (!window.visible_ || window.minimised_ || !Contains(outer, x, y)) {
        return kNoWindow;
    }
    for (auto it = window.children_.rbegin(); it != window.children_.rend(); ++it) {
        const WindowHandle hit = DeepestAt(*it, x, y);
        if (hit != kNoWindow) {
            return hit;
        }
    }
    return handle;
}

void SimDesktop::BringToTop(WindowHandle window) {
    if (std::erase(stacking_, window) == 0) {
        return;
    }
    // A window that is not always on top goes just below the first one that is.
    auto place = stacking_.end();
    if (!Find(window)->alwaysOnTop_) {
        place = std::ranges::find_if(
            stacking_, [this](WindowHandle other) { return Find(other)->alwaysOnTop_; });
    }
    stacking_.insert(place, window);
}

void SimDesktop::SetForeground(WindowHandle window) {
    if (Find(window) != nullptr) {
        foreground_ = window;
        BringToTop(window);
    }
}

void SimDesktop::ResizeKeepingPosition(WindowHandle window, int width, int height) {
    if (SimWindow* resizing = Find(window)) {
        const ScreenRect old = resizing->rect_;
        resizing->rect_ = {old.left, old.top, old.left + width, old.top + height};
        resizing->OnResized();
    }
}
