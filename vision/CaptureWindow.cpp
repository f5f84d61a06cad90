#include "vision/CaptureWindow.h"

#include <algorithm>
#include <utility>

#include "vision/Snapshot.h"

namespace {

// The part of the screen that the window's snapshot shows: the window's outer rectangle with
// both corners included, cut at the screen's right and bottom edges. The picture holds window
// coordinates from (0, 0) on and never more than the screen's size: what lies right of or below
// the screen is left out before anything is allocated. False when nothing of it shows.
bool ShownRect(Platform& platform, WindowHandle window, ScreenRect* shown) {
    ScreenRect outer;
    if (!platform.windows.OuterRect(window, &outer)) {
        return false;
    }
    const int width = std::min({outer.width() + 1, platform.screen.ScreenWidth() - outer.left,
                                platform.screen.ScreenWidth()});
    const int height = std::min({outer.height() + 1, platform.screen.ScreenHeight() - outer.top,
                                 platform.screen.ScreenHeight()});
    if (width <= 0 || height <= 0) {
        return false;
    }
    *shown = {outer.left, outer.top, outer.left + width, outer.top + height};
    return true;
}

// Where parts are captured before they are copied into the snapshot; kept for its memory, and
// used only by the locating pass, which never runs on two threads at once.
PixelBuffer partPicture;

}  // namespace

bool CaptureWindow(Platform& platform, WindowHandle window) {
    // The old picture's memory is reused when the window kept its size.
    PixelBuffer picture = TakeSnapshot();
    ScreenRect shown;
    if (!ShownRect(platform, window, &shown) || !platform.screen.Capture(shown, picture)) {
        return false;
    }
    SetSnapshot(std::move(picture));
    return true;
}

bool CaptureWindowParts(Platform& platform, WindowHandle window,
                        std::initializer_list<InclusiveRect> parts) {
    PixelBuffer picture = TakeSnapshot();
    ScreenRect shown;
    if (!ShownRect(platform, window, &shown)) {
        return false;
    }
    if (picture.width != shown.width() || picture.height != shown.height() ||
        !picture.consistent()) {
        picture = PixelBuffer(shown.width(), shown.height());
    }
    for (const InclusiveRect& part : parts) {
        const ScreenRect inside{std::max(part.left, 0), std::max(part.top, 0),
                                std::min(part.right, picture.width - 1) + 1,
                                std::min(part.bottom, picture.height - 1) + 1};
        if (inside.width() <= 0 || inside.height() <= 0) {
            continue;
        }
        const ScreenRect onScreen{shown.left + inside.left, shown.top + inside.top,
                                  shown.left + inside.right, shown.top + inside.bottom};
        if (!platform.screen.Capture(onScreen, partPicture)) {
            return false;
        }
        Paste(picture, partPicture, inside.left, inside.top);
    }
    SetSnapshot(std::move(picture));
    return true;
}
