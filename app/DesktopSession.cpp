#include "app/DesktopSession.h"

#include <cstdlib>
#include <string_view>

#include "res/StringTable.h"

DesktopSession SessionFromEnvironment(const char* waylandDisplay, const char* sessionType) {
    const bool waylandSocket = waylandDisplay != nullptr && *waylandDisplay != '\0';
    const bool waylandType = sessionType != nullptr && std::string_view(sessionType) == "wayland";
    return waylandSocket || waylandType ? DesktopSession::kWayland : DesktopSession::kX11;
}

DesktopSession CurrentDesktopSession() {
    return SessionFromEnvironment(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
}

std::string SessionStatusText(const std::string& status, DesktopSession session) {
    if (session == DesktopSession::kWayland && status == LoadString(IDS_GAME_NOT_FOUND)) {
        return LoadString(IDS_GAME_NOT_FOUND_WAYLAND);
    }
    return status;
}
