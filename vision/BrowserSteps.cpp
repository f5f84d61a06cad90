#include "vision/BrowserSteps.h"

#include <algorithm>
#include <string>

#include "vision/LocatorState.h"
#include "vision/WindowFinder.h"

namespace {

// The Windows browser classes and, for X11, the WM_CLASS names of the same browsers.
const char* const kBrowserClasses[] = {
    "IEFrame",       "Chrome_WidgetWin_1", "MozillaWindowClass", "Chromium",
    "Google-chrome", "Microsoft-edge",     "Brave-browser",      "Firefox",
    "Navigator",
};
// The Chromium family, whose page area can be fitted.
const char* const kChromiumClasses[] = {
    "Chrome_WidgetWin_1", "Chromium", "Google-chrome", "Microsoft-edge", "Brave-browser",
};

constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;
// Chromium pages get five pixels more than the exact width when the height changes.
constexpr int kWidthSlack = 5;
// Below the site marker, an Edge content window needs this much height for the game.
constexpr int kHeightBelowMarker = 520;

// Edge's app frame counts as a browser only when Edge runs in it.
bool IsEdgeFrame(const WindowSystem& windows, WindowHandle window, const std::string& className) {
    return className.find("ApplicationFrameWindow") != std::string::npos &&
           FindChildByTitle(windows, window, {"Microsoft Edge"}) != kNoWindow;
}

// Resizes the window so that `child` becomes 848 wide and `wantedHeight` tall. A height change
// adds the width slack; at most one resize happens.
void FitChild(WindowSystem& windows, WindowHandle window, WindowHandle child, int wantedHeight) {
    ScreenRect outer;
    ScreenRect inner;
    if (!windows.OuterRect(window, &outer) || !windows.OuterRect(child, &inner)) {
        return;
    }
    const int extraWidth = outer.width() - inner.width();
    if (inner.height() != wantedHeight) {
        windows.ResizeKeepingPosition(window, extraWidth + kPageWidth + kWidthSlack,
                                      outer.height() - inner.height() + wantedHeight);
    } else if (inner.width() != kPageWidth) {
        windows.ResizeKeepingPosition(window, extraWidth + kPageWidth, outer.height());
    }
}

}  // namespace

void ResetBrowserZoom(Platform& platform, WindowHandle window) {
    Locator().pendingZoomReset = false;
    const std::string className = ClassNameOf(platform.windows, window);
    if (!ContainsAny(className, kBrowserClasses) &&
        !IsEdgeFrame(platform.windows, window, className)) {
        return;
    }
    platform.input.SendKey({kVirtualControl, 0});
    platform.input.SendKey({kVirtualKey0, 0});
    platform.input.SendKey({kVirtualKey0, kKeyUp});
    platform.input.SendKey({kVirtualControl, kKeyUp});
}

void FitBrowserContent(Platform& platform, WindowHandle window, const ScreenRect& gameRect,
                       Point siteMarker) {
    WindowSystem& windows = platform.windows;
    const std::string className = ClassNameOf(windows, window);
    if (!ContainsAny(className, kChromiumClasses) && !IsEdgeFrame(windows, window, className)) {
        return;
    }
    if (const WindowHandle page =
            FindChildByClass(windows, window, {"Chrome_RenderWidgetHostHWND"});
        page != kNoWindow) {
        FitChild(windows, window, page, kPageHeight);
        return;
    }
    const WindowHandle core = FindChildByClass(windows, window, {"Windows.UI.Core.CoreWindow"});
    ScreenRect coreRect;
    if (core != kNoWindow && windows.OuterRect(core, &coreRect)) {
        const int wantedHeight = siteMarker.y + gameRect.top - coreRect.top + kHeightBelowMarker;
        FitChild(windows, window, core, wantedHeight);
    }
}
