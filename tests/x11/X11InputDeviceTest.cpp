#include <gtest/gtest.h>

#include <vector>

#include "platform/AbsoluteCoordinates.h"
#include "tests/x11/PointerMappingTest.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The absolute move record for a screen point, normalised as the program's callers do it.
MouseRecord MoveTo(int x, int y) {
    return {kMouseMove | kMouseAbsolute, NormalisedFromPixel(x, kScreenWidth),
            NormalisedFromPixel(y, kScreenHeight)};
}

using X11InputDeviceTest = PointerMappingTest;

struct ClickCase {
    const char* name;
    bool swapped;
    std::uint32_t down;
    std::uint32_t up;
    int virtualKey;     // the button IsButtonDown asks about; 0 for the middle button
    int otherKey;       // the other one, which stays up
    unsigned received;  // the X button the window sees, after the server's mapping
};

void PrintTo(const ClickCase& row, std::ostream* out) {
    *out << row.name;
}

class X11ClickTest : public X11InputDeviceTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(X11ClickTest, ClickLandsOnThePixelWithThePhysicalButton) {
    const ClickCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetSwapped(row.swapped));
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(100, 100));
    ASSERT_NE(window, nullptr);
    InputDevice& input = platform().input;
    EXPECT_EQ(input.ButtonsSwapped(), row.swapped);

    const ScreenRect client = desktop().ClientRect(window->window());
    const CursorPoint target{client.left + 123, client.top + 77};
    input.SendMouse(MoveTo(target.x, target.y));
    EXPECT_TRUE(WaitUntil([&] { return input.CursorPosition() == target; }));

    input.SendMouse({row.down, 0, 0});
    if (row.virtualKey != 0) {
        EXPECT_TRUE(WaitUntil([&] { return input.IsButtonDown(row.virtualKey); }));
        EXPECT_FALSE(input.IsButtonDown(row.otherKey));
    }
    input.SendMouse({row.up, 0, 0});
    EXPECT_EQ(window->NextEvent(3000), "press 123 77 " + std::to_string(row.received));
    if (row.virtualKey != 0) {
        EXPECT_TRUE(WaitUntil([&] { return !input.IsButtonDown(row.virtualKey); }));
    }
}

// A record names the physical button; with the buttons swapped, the physical left button is
// the one the server reports as button 3, as it does for the real mouse.
INSTANTIATE_TEST_SUITE_P(
    Buttons, X11ClickTest,
    testing::Values(ClickCase{"Left", false, kMouseLeftDown, kMouseLeftUp, kVirtualLeftButton,
                              kVirtualRightButton, 1},
                    ClickCase{"Right", false, kMouseRightDown, kMouseRightUp, kVirtualRightButton,
                              kVirtualLeftButton, 3},
                    ClickCase{"Middle", false, kMouseMiddleDown, kMouseMiddleUp, 0, 0, 2},
                    ClickCase{"LeftSwapped", true, kMouseLeftDown, kMouseLeftUp, kVirtualLeftButton,
                              kVirtualRightButton, 3},
                    ClickCase{"RightSwapped", true, kMouseRightDown, kMouseRightUp,
                              kVirtualRightButton, kVirtualLeftButton, 1}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(X11InputDeviceTest, CursorGoesBackWhereItWas) {
    InputDevice& input = platform().input;
    input.SendMouse(MoveTo(300, 200));
    ASSERT_TRUE(WaitUntil([&] { return input.CursorPosition() == CursorPoint{300, 200}; }));

    const CursorPoint targets[] = {
        {0, 0}, {kScreenWidth - 1, kScreenHeight - 1}, {641, 513}, {1, kScreenHeight - 2}};
    for (const CursorPoint& target : targets) {
        const CursorPoint remembered = input.CursorPosition();
        input.SendMouse(MoveTo(target.x, target.y));
        EXPECT_TRUE(WaitUntil([&] { return input.CursorPosition() == target; }))
            << target.x << ", " << target.y;
        input.SendMouse(MoveTo(remembered.x, remembered.y));
        EXPECT_TRUE(WaitUntil([&] { return input.CursorPosition() == remembered; }));
    }
}

TEST_F(X11InputDeviceTest, ControlZeroReachesTheForegroundWindow) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Title("Zoom"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(MakeForeground(*window));

    SendControlZero();
    EXPECT_EQ(window->NextEvent(3000), "key 0 control");

    // A key without a keysym is lost; the next key arrives alone.
    InputDevice& input = platform().input;
    input.SendKey({0xE8, 0});
    input.SendKey({0xE8, kKeyUp});
    input.SendKey({kVirtualKey0, 0});
    input.SendKey({kVirtualKey0, kKeyUp});
    EXPECT_EQ(window->NextEvent(3000), "key 0 plain");
}

}  // namespace
