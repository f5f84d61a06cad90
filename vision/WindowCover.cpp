#include "vision/WindowCover.h"

#include "vision/WindowFinder.h"

bool CoveredByAnotherWindow(const WindowSystem& windows, WindowHandle window,
                            const ScreenRect& area) {
    const WindowHandle game = TopLevelAncestor(windows, window);
    bool covered = false;
    // Front to back: every window met before the game's own lies in front of it.
    for (const WindowHandle other : windows.TopLevelWindows()) {
        if (other == game) {
            return covered;
        }
        ScreenRect rect;
        if (!covered && windows.IsVisible(other) && !windows.IsMinimised(other) &&
            windows.OuterRect(other, &rect)) {
            covered = rect.left < area.right && area.left < rect.right && rect.top < area.bottom &&
                      area.top < rect.bottom;
        }
    }
    return false;
}
