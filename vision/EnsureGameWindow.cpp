#include "vision/EnsureGameWindow.h"

#include <algorithm>
#include <cctype>

#include "res/StringTable.h"
#include "vision/LocatorState.h"

namespace {

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string WaitingStatusText() {
    const std::string waiting = LoadString(IDS_WAITING);
    return Locator().pendingZoomReset ? LowerCase(waiting) : waiting;
}

bool EnsureGameWindow(GameScreen& screen, Platform& platform, GameWindowFields& fields) {
    const WindowSystem& windows = platform.windows;
    if (fields.gameWindow != kNoWindow && windows.IsValid(fields.gameWindow)) {
        return true;
    }
    fields.gameWindow = kNoWindow;
    if (screen.FindGameWindow()) {
        fields.gameWindow = screen.Window();
        fields.inputWindow = screen.Window();
    }
    if (fields.gameWindow != kNoWindow) {
        const Point origin = screen.GetOrigin();
        if (origin.x == 0 && origin.y == 0) {
            fields.statusText = WaitingStatusText();
        }
        return true;
    }
    fields.statusText = windows.IsValid(fields.inputWindow) ? LoadString(IDS_WAITING)
                                                            : LoadString(IDS_GAME_NOT_FOUND);
    return false;
}
