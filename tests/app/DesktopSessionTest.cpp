#include "app/DesktopSession.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopSession, WaylandWhenEitherVariableSaysSo) {
    const struct {
        const char* waylandDisplay;
        const char* sessionType;
        DesktopSession expected;
    } cases[] = {
        {nullptr, nullptr, DesktopSession::kX11},
        {"", "x11", DesktopSession::kX11},
        {"", "tty", DesktopSession::kX11},
        {"wayland-0", nullptr, DesktopSession::kWayland},
        {"wayland-0", "x11", DesktopSession::kWayland},
        {nullptr, "wayland", DesktopSession::kWayland},
        {"", "wayland", DesktopSession::kWayland},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionFromEnvironment(c.waylandDisplay, c.sessionType), c.expected)
            << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << " "
            << (c.sessionType ? c.sessionType : "(unset)");
    }
}

// Only "Game Not Found" in a Wayland session gets the advice; it names both browsers' switch.
TEST(DesktopSession, GameNotFoundOnWaylandSaysHowToStartTheBrowser) {
    const std::string advice = SessionStatusText("Game Not Found", DesktopSession::kWayland);
    EXPECT_TRUE(advice.starts_with("Game Not Found")) << advice;
    EXPECT_NE(advice.find("XWayland"), std::string::npos) << advice;
    EXPECT_NE(advice.find("--ozone-platform=x11"), std::string::npos) << advice;
    EXPECT_NE(advice.find("MOZ_ENABLE_WAYLAND=0"), std::string::npos) << advice;
    EXPECT_EQ(SessionStatusText("Game Not Found", DesktopSession::kX11), "Game Not Found");
    for (const char* status : {"Playing", " Waiting", "Monitoring game"}) {
        EXPECT_EQ(SessionStatusText(status, DesktopSession::kWayland), status);
    }
}

}  // namespace
