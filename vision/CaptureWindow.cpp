#include "vision/CaptureWindow.h"

#include <algorithm>
#include <utility>

#include "vision/Snapshot.h"

bool CaptureWindow(Platform& platform, WindowHandle window) {
    // The old picture's memory is reused when the window kept its size.
    PixelBuffer picture = TakeSnapshot();
    ScreenRect outer;
    if (!platform.windows.OuterRect(window, &outer)) {
        return false;
    }
    const ScreenRect area = WholeWindowArea(platform, outer);
    if (area.width() <= 0 || area.height() <= 0) {
        return false;
    }
    const ScreenRect shown{outer.left, outer.top, outer.left + area.width(),
                           outer.top + area.height()};
    if (!platform.screen.Capture(shown, picture)) {
        return false;
    }
    SetSnapshot(std::move(picture));
    return true;
}

ScreenRect WholeWindowArea(const Platform& platform, const ScreenRect& outer) {
    // The picture holds window coordinates from (0, 0) on and never more than the screen's size:
    // what lies right of or below the screen is left out before anything is allocated.
    const int width = std::min({outer.width() + 1, platform.screen.ScreenWidth() - outer.left,
                                platform.screen.ScreenWidth()});
    const int height = std::min({outer.height() + 1, platform.screen.ScreenHeight() - outer.top,
                                 platform.screen.ScreenHeight()});
    return {0, 0, std::max(width, 0), std::max(height, 0)};
}

bool CaptureWindowPart(Platform& platform, WindowHandle window, const ScreenRect& outer,
                       const ScreenRect& part) {
    PixelBuffer picture = TakeSnapshot();
    const ScreenRect whole = WholeWindowArea(platform, outer);
    const ScreenRect held{std::max(part.left, whole.left), std::max(part.top, whole.top),
                          std::min(part.right, whole.right), std::min(part.bottom, whole.bottom)};
    if (held.width() <= 0 || held.height() <= 0) {
        return false;
    }
    const ScreenRect shown{outer.left + held.left, outer.top + held.top, outer.left + held.right,
                           outer.top + held.bottom};
    if (!platform.screen.Capture(shown, picture)) {
        return false;
    }
    SetPartialSnapshot(std::move(picture), held, whole,
                       [&platform, window] { return CaptureWindow(platform, window); });
    return true;
}
