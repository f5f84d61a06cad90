#include "vision/EnsureGameWindow.h"

#include <algorithm>
#include <cctype>

#include "res/StringTable.h"
#include "vision/LocatorState.h"

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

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
            const std::string waiting = LoadString(IDS_WAITING);
            fields.statusText = Locator().pendingZoomReset ? LowerCase(waiting) : waiting;
        }
        return true;
    }
    fields.statusText = windows.IsValid(fields.inputWindow) ? LoadString(IDS_WAITING)
                                                            : LoadString(IDS_GAME_NOT_FOUND);
    return false;
}
