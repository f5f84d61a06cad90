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
    // The picture holds window coordinates from (0, 0) on and never more than the screen's size:
    // what lies right of or below the screen is left out before anything is allocated.
    const int width = std::min({outer.width() + 1, platform.screen.ScreenWidth() - outer.left,
                                platform.screen.ScreenWidth()});
    const int height = std::min({outer.height() + 1, platform.screen.ScreenHeight() - outer.top,
                                 platform.screen.ScreenHeight()});
    if (width <= 0 || height <= 0) {
        return false;
    }
    const ScreenRect shown{outer.left, outer.top, outer.left + width, outer.top + height};
    if (!platform.screen.Capture(shown, picture)) {
        return false;
    }
    SetSnapshot(std::move(picture));
    return true;
}
