#include "vision/CaptureWindow.h"

#include <utility>

#include "vision/Snapshot.h"

bool CaptureWindow(Platform& platform, WindowHandle window) {
    // The old picture's memory is reused when the window kept its size.
    PixelBuffer picture = TakeSnapshot();
    ScreenRect outer;
    if (!platform.windows.OuterRect(window, &outer)) {
        return false;
    }
    const ScreenRect inclusive{outer.left, outer.top, outer.right + 1, outer.bottom + 1};
    if (!platform.screen.Capture(inclusive, picture)) {
        return false;
    }
    SetSnapshot(std::move(picture));
    return true;
}
