#pragma once

#include "platform/Platform.h"
#include "platform/Point.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"

#include <string>

// The two steps that prepare a browser window for the game.

// Whether a window class names a browser: a Windows browser class, or the class part of the
// WM_CLASS of Firefox, Chromium, Google Chrome, Brave, Vivaldi, Opera or Microsoft Edge, in any
// case and with any release channel.
bool IsBrowserClass(const std::string& className);
// Whether it names a browser of the Chromium family, whose page area can be fitted.
bool IsChromiumClass(const std::string& className);

// Clears the pending zoom reset and, when the window is a browser, sends Control+0 (the
// browsers' shortcut for 100 % page zoom) as four key records: Control down, 0 down, 0 up,
// Control up. True when the keys were sent: the page may then be laid out anew at any moment.
bool ResetBrowserZoom(Platform& platform, WindowHandle window);

// Resizes a Chromium-family or Edge browser window, keeping its position, so that its page area
// is 848 pixels wide and the game fits its height: 600 pixels for a page-area child, or the site
// marker's distance from the top of an Edge content child plus 520. At most one resize per call;
// a browser without a recognisable page-area child keeps its size. `gameRect` is the window's
// rectangle at the start of the pass and `siteMarker` the marker's centre in window coordinates.
// True when a resize was asked for.
bool FitBrowserContent(Platform& platform, WindowHandle window, const ScreenRect& gameRect,
                       Point siteMarker);
