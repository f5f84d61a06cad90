#include "platform/sim/SimInput.h"

#include <cstddef>

#include "platform/AbsoluteCoordinates.h"

namespace {

std::size_t Index(PhysicalButton button) {
    return static_cast<std::size_t>(button);
}

struct ButtonFlag {
    std::uint32_t flag;
    PhysicalButton button;
    ButtonAction action;
};

// In the order a single record's flags take effect.
constexpr ButtonFlag kButtonFlags[] = {
    {kMouseLeftDown, PhysicalButton::Left, ButtonAction::Down},
    {kMouseLeftUp, PhysicalButton::Left, ButtonAction::Up},
    {kMouseRightDown, PhysicalButton::Right, ButtonAction::Down},
    {kMouseRightUp, PhysicalButton::Right, ButtonAction::Up},
    {kMouseMiddleDown, PhysicalButton::Middle, ButtonAction::Down},
    {kMouseMiddleUp, PhysicalButton::Middle, ButtonAction::Up},
};

}  // namespace

SimInput::SimInput(SimDesktop& desktop, const SimScreen& screen)
    : desktop_(desktop), screen_(screen) {}

void SimInput::SendMouse(const MouseRecord& record) {
    mouseRecords_.push_back(record);
    if ((record.flags & kMouseMove) != 0) {
        if ((record.flags & kMouseAbsolute) != 0) {
            cursor_ = {PixelFromNormalised(record.dx, screen_.ScreenWidth()),
                       PixelFromNormalised(record.dy, screen_.ScreenHeight())};
        } else {
            cursor_ = {cursor_.x + record.dx, cursor_.y + record.dy};
        }
    }
    for (const ButtonFlag& entry : kButtonFlags) {
        if ((record.flags & entry.flag) != 0) {
            Press(entry.button, entry.action);
        }
    }
}

void SimInput::Press(PhysicalButton button, ButtonAction action) {
    sentDown_[Index(button)] = action == ButtonAction::Down;
    releaseShowsIn_[Index(button)] = action == ButtonAction::Up ? releaseLag_ : 0;
    ButtonRole role = ButtonRole::Middle;
    if (button != PhysicalButton::Middle) {
        const bool left = (button == PhysicalButton::Left) != swapped_;
        role = left ? ButtonRole::Primary : ButtonRole::Secondary;
    }
    const WindowHandle target = desktop_.WindowAt(cursor_.x, cursor_.y);
    SimWindow* window = desktop_.Find(target);
    ScreenRect outer;
    if (window != nullptr && desktop_.OuterRect(target, &outer)) {
        window->OnMouseButton(role, action, cursor_.x - outer.left, cursor_.y - outer.top);
    }
}

void SimInput::SendKey(const KeyRecord& record) {
    keyRecords_.push_back(record);
    const ButtonAction action =
        (record.flags & kKeyUp) != 0 ? ButtonAction::Up : ButtonAction::Down;
    if (action == ButtonAction::Down) {
        keysDown_.insert(record.virtualKey);
    } else {
        keysDown_.erase(record.virtualKey);
    }
    if (SimWindow* window = desktop_.Find(desktop_.ForegroundWindow())) {
        window->OnKey(record.virtualKey, action, keysDown_.contains(kVirtualControl));
    }
}

bool SimInput::IsButtonDown(int virtualKey) const {
    PhysicalButton button;
    if (virtualKey == kVirtualLeftButton) {
        button = PhysicalButton::Left;
    } else if (virtualKey == kVirtualRightButton) {
        button = PhysicalButton::Right;
    } else {
        return false;
    }
    int& showsIn = releaseShowsIn_[Index(button)];
    if (showsIn > 0) {
        --showsIn;
        return true;
    }
    return sentDown_[Index(button)] || userDown_[Index(button)];
}

void SimInput::HoldButton(PhysicalButton button, bool held) {
    userDown_[Index(button)] = held;
}

void SimInput::HoldPrimaryButton(bool held) {
    HoldButton(swapped_ ? PhysicalButton::Right : PhysicalButton::Left, held);
}

void SimInput::ClearRecords() {
    mouseRecords_.clear();
    keyRecords_.clear();
}
