#include "vision/CaptureWindow.h"

#include <algorithm>
#include <cstdint>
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
    const ScreenRect shown{outer.left + area.left, outer.top + area.top, outer.left + area.right,
                           outer.top + area.bottom};
    if (!platform.screen.Capture(shown, picture)) {
        return false;
    }
    SetPartialSnapshot(std::move(picture), area, area, nullptr);
    return true;
}

ScreenRect WholeWindowArea(const Platform& platform, const ScreenRect& outer) {
    // Only what lies on the screen can be read or clicked, so a window far larger than the
    // screen, or one that reaches past its edges, is taken only where the screen shows it, and
    // the picture is never larger than the screen. 64-bit sums: the rectangle comes from the
    // window system and may lie anywhere.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t{outer.left});
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t{outer.top});
    const std::int64_t right = std::min<std::int64_t>(
        std::int64_t{outer.width()} + 1, std::int64_t{platform.screen.ScreenWidth()} - outer.left);
    const std::int64_t bottom = std::min<std::int64_t>(
        std::int64_t{outer.height()} + 1, std::int64_t{platform.screen.ScreenHeight()} - outer.top);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom)};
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
