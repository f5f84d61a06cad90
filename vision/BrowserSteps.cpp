#include "vision/BrowserSteps.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "vision/LocatorState.h"
#include "vision/WindowFinder.h"

namespace {

// The Windows browser window classes, matched as parts of the class name.
const char* const kWindowsBrowserClasses[] = {"IEFrame", "Chrome_WidgetWin_1",
                                              "MozillaWindowClass"};
const char* const kWindowsChromiumClasses[] = {"Chrome_WidgetWin_1"};
// The class part of the browsers' WM_CLASS, in lower case; a release channel may follow after a
// hyphen ("firefox-esr", "Google-chrome-beta", "Vivaldi-stable").
constexpr std::string_view kChromiumFamily[] = {"chromium", "google-chrome", "brave-browser",
                                                "vivaldi",  "opera",         "microsoft-edge"};
constexpr std::string_view kOtherBrowsers[] = {"firefox"};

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
// adds the width slack; at most one resize happens. True when it did.
bool FitChild(WindowSystem& windows, WindowHandle window, WindowHandle child, int wantedHeight) {
    ScreenRect outer;
    ScreenRect inner;
    if (!windows.OuterRect(window, &outer) || !windows.OuterRect(child, &inner)) {
        return false;
    }
    const int extraWidth = outer.width() - inner.width();
    if (inner.height() != wantedHeight) {
        windows.ResizeKeepingPosition(window, extraWidth + kPageWidth + kWidthSlack,
                                      outer.height() - inner.height() + wantedHeight);
        return true;
    }
    if (inner.width() != kPageWidth) {
        windows.ResizeKeepingPosition(window, extraWidth + kPageWidth, outer.height());
        return true;
    }
    return false;
}

bool IsOneOf(const std::string& className, std::span<const std::string_view> names) {
    std::string lower = className;
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(names, [&](std::string_view name) {
        return lower.starts_with(name) &&
               (lower.size() == name.size() || lower[name.size()] == '-');
    });
}

}  // namespace

bool IsBrowserClass(const std::string& className) {
    return IsChromiumClass(className) || IsOneOf(className, kOtherBrowsers) ||
           ContainsAny(className, kWindowsBrowserClasses);
}

bool IsChromiumClass(const std::string& className) {
    return IsOneOf(className, kChromiumFamily) || ContainsAny(className, kWindowsChromiumClasses);
}

bool ResetBrowserZoom(Platform& platform, WindowHandle window) {
    Locator().pendingZoomReset = false;
    const std::string className = ClassNameOf(platform.windows, window);
    if (!IsBrowserClass(className) && !IsEdgeFrame(platform.windows, window, className)) {
        return false;
    }
    platform.input.SendKey({kVirtualControl, 0});
    platform.input.SendKey({kVirtualKey0, 0});
    platform.input.SendKey({kVirtualKey0, kKeyUp});
    platform.input.SendKey({kVirtualControl, kKeyUp});
    return true;
}

bool FitBrowserContent(Platform& platform, WindowHandle window, const ScreenRect& gameRect,
                       Point siteMarker) {
    WindowSystem& windows = platform.windows;
    const std::string className = ClassNameOf(windows, window);
    if (!IsChromiumClass(className) && !IsEdgeFrame(windows, window, className)) {
        return false;
    }
    if (const WindowHandle page =
            FindChildByClass(windows, window, {"Chrome_RenderWidgetHostHWND"});
        page != kNoWindow) {
        return FitChild(windows, window, page, kPageHeight);
    }
    const WindowHandle core = FindChildByClass(windows, window, {"Windows.UI.Core.CoreWindow"});
    ScreenRect coreRect;
    if (core != kNoWindow && windows.OuterRect(core, &coreRect)) {
        const int wantedHeight = siteMarker.y + gameRect.top - coreRect.top + kHeightBelowMarker;
        return FitChild(windows, window, core, wantedHeight);
    }
    return false;
}
