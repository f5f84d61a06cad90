#include "vision/MouseInput.h"

#include <random>

#include "platform/AbsoluteCoordinates.h"

namespace {

struct ButtonFlags {
    std::uint32_t down;
    std::uint32_t up;
};

constexpr ButtonFlags kLeft{kMouseLeftDown, kMouseLeftUp};
constexpr ButtonFlags kRight{kMouseRightDown, kMouseRightUp};
constexpr ButtonFlags kMiddle{kMouseMiddleDown, kMouseMiddleUp};

// The device button that plays the secondary role, and the one that plays the primary role.
ButtonFlags Secondary(Platform& platform) {
    return platform.input.ButtonsSwapped() ? kLeft : kRight;
}

ButtonFlags Primary(Platform& platform) {
    return platform.input.ButtonsSwapped() ? kRight : kLeft;
}

void SendButton(Platform& platform, std::uint32_t flags) {
    platform.input.SendMouse({flags, 0, 0});
}

// The click position only needs to vary; each thread draws from its own generator so that the
// worker and the interface thread never share one.
unsigned Random() {
    thread_local std::minstd_rand generator;
    return static_cast<unsigned>(generator());
}

}  // namespace

bool IsPrimaryButtonDown(Platform& platform) {
    const int key = platform.input.ButtonsSwapped() ? kVirtualRightButton : kVirtualLeftButton;
    return platform.input.IsButtonDown(key);
}

void MoveCursor(Platform& platform, int x, int y) {
    platform.input.SendMouse({kMouseMove | kMouseAbsolute,
                              NormalisedFromPixel(x, platform.screen.ScreenWidth()),
                              NormalisedFromPixel(y, platform.screen.ScreenHeight())});
}

void SecondaryDown(Platform& platform) {
    SendButton(platform, Secondary(platform).down);
}

void SecondaryUp(Platform& platform) {
    SendButton(platform, Secondary(platform).up);
}

void PrimaryClick(Platform& platform) {
    const ButtonFlags primary = Primary(platform);
    SendButton(platform, primary.down);
    SendButton(platform, primary.up);
}

namespace {

// A window manager may hold pointer events back while it looks at a press (openbox does, for
// its click actions), so the server can show our own release of the primary button a little
// late. The user holds the button only when it still reads down once that time is over.
constexpr std::uint32_t kOwnReleaseWaitMs = 100;
constexpr std::uint32_t kButtonPollMs = 5;

bool UserHoldsPrimary(Platform& platform) {
    for (std::uint32_t waited = 0; IsPrimaryButtonDown(platform); waited += kButtonPollMs) {
        if (waited >= kOwnReleaseWaitMs) {
            return true;
        }
        platform.clock.Sleep(kButtonPollMs);
    }
    return false;
}

}  // namespace

bool Click(Platform& platform, const ClickPlan& plan, const PressGate& gate) {
    // The user's button is looked at last, the nearest to the press.
    const auto mayPress = [&] { return (!gate || gate(plan.at)) && !UserHoldsPrimary(platform); };
    if (!mayPress()) {
        return false;
    }
    const CursorPoint saved = platform.input.CursorPosition();
    MoveCursor(platform, plan.at.x, plan.at.y);
    platform.clock.Sleep(plan.pauseBeforeMs);
    bool pressed = true;
    for (int press = 0; press < plan.presses; ++press) {
        if (press > 0) {
            platform.clock.Sleep(plan.pauseBetweenMs);
        }
        if (!mayPress() || !plan.press()) {
            pressed = false;
            break;
        }
    }
    if (pressed) {
        platform.clock.Sleep(plan.pauseAfterMs);
    }
    // The cursor is left to a user who has taken hold of the mouse.
    if (plan.restore == CursorRestore::kRestore && !UserHoldsPrimary(platform)) {
        MoveCursor(platform, saved.x, saved.y);
    }
    return pressed;
}

bool ClickInRect(Platform& platform, WindowHandle window, const ScreenRect& rect,
                 MouseButton button, CursorRestore restore, ClickCount count,
                 std::uint32_t delayBeforeRestoreMs, std::uint32_t delayAfterMoveMs,
                 const PressGate& gate) {
    // An empty or inverted rectangle has no point to click; the random pick below needs one.
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    const ButtonFlags flags = button == MouseButton::Left    ? Primary(platform)
                              : button == MouseButton::Right ? Secondary(platform)
                                                             : kMiddle;
    const int x = rect.left + static_cast<int>(Random() % static_cast<unsigned>(rect.width()));
    const int y = rect.top + static_cast<int>(Random() % static_cast<unsigned>(rect.height()));

    ScreenRect outer;
    if (!platform.windows.OuterRect(window, &outer)) {
        return false;
    }
    ClickPlan plan;
    plan.at = {outer.left + x, outer.top + y};
    plan.pauseBeforeMs = delayAfterMoveMs;
    plan.press = [&] {
        SendButton(platform, flags.down);
        platform.clock.Sleep(8 + Random() % 8);
        SendButton(platform, flags.up);
        return true;
    };
    plan.presses = count == ClickCount::kDouble ? 2 : 1;
    plan.pauseBetweenMs = 10;
    plan.pauseAfterMs = restore == CursorRestore::kRestore ? delayBeforeRestoreMs : 0;
    plan.restore = restore;
    return Click(platform, plan, gate);
}
