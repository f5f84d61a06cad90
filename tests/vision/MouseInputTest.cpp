#include "vision/MouseInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sim/SimSystem.h"

namespace {

constexpr MouseRecord kLeftDown{kMouseLeftDown, 0, 0};
constexpr MouseRecord kLeftUp{kMouseLeftUp, 0, 0};
constexpr MouseRecord kRightDown{kMouseRightDown, 0, 0};
constexpr MouseRecord kRightUp{kMouseRightUp, 0, 0};
constexpr MouseRecord kMiddleDown{kMouseMiddleDown, 0, 0};
constexpr MouseRecord kMiddleUp{kMouseMiddleUp, 0, 0};

class MouseInputTest : public testing::Test {
  protected:
    WindowHandle AddWindow(const ScreenRect& rect) {
        return sim_.desktop.Add(std::make_unique<SimWindow>("Tool", "Tool", rect, 0x808080));
    }
    MouseRecord MoveTo(int x, int y) {
        SimSystem other;
        MoveCursor(other.platform, x, y);
        return other.input.MouseRecords().back();
    }

    SimSystem sim_{SimScreenConfig{1280, 1024, 24}};
};

TEST_F(MouseInputTest, MoveCursorNormalisesOverTheScreen) {
    MoveCursor(sim_.platform, 0, 0);
    MoveCursor(sim_.platform, 1279, 1023);
    MoveCursor(sim_.platform, 1, 1);
    const std::vector<MouseRecord> expected = {{kMouseMove | kMouseAbsolute, 0, 0},
                                               {kMouseMove | kMouseAbsolute, 65535, 65535},
                                               {kMouseMove | kMouseAbsolute, 51, 64}};
    EXPECT_EQ(sim_.input.MouseRecords(), expected);
    EXPECT_EQ(sim_.input.CursorPosition(), (CursorPoint{1, 1}));
}

// A point off the screen puts the cursor on the screen's nearest edge.
TEST_F(MouseInputTest, MoveCursorOffTheScreenStopsAtItsEdge) {
    struct Case {
        CursorPoint target;
        CursorPoint reached;
    };
    const Case cases[] = {
        {{-40, 2000}, {0, 1023}}, {{1500, -1}, {1279, 0}}, {{1280, 1024}, {1279, 1023}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        MoveCursor(sim_.platform, c.target.x, c.target.y);
        EXPECT_EQ(sim_.input.CursorPosition(), c.reached);
    }
}

// The records for each role, on a normal and on a swapped mouse.
TEST_F(MouseInputTest, RolesFollowTheSwapSetting) {
    struct Case {
        bool swapped;
        int primaryKey;
        std::vector<MouseRecord> secondary;
        std::vector<MouseRecord> primaryClick;
        std::vector<MouseRecord> middleClick;
    };
    const Case cases[] = {
        {false,
         kVirtualLeftButton,
         {kRightDown, kRightUp},
         {kLeftDown, kLeftUp},
         {kMiddleDown, kMiddleUp}},
        {true,
         kVirtualRightButton,
         {kLeftDown, kLeftUp},
         {kRightDown, kRightUp},
         {kMiddleDown, kMiddleUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapped);
        SimSystem sim;
        sim.input.SetButtonsSwapped(c.swapped);
        const WindowHandle window =
            sim.desktop.Add(std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{0, 0, 9, 9}, 0));

        SecondaryDown(sim.platform);
        SecondaryUp(sim.platform);
        EXPECT_EQ(sim.input.MouseRecords(), c.secondary);

        sim.input.ClearRecords();
        PrimaryClick(sim.platform);
        EXPECT_EQ(sim.input.MouseRecords(), c.primaryClick);

        for (const auto& [button, expected] : {std::pair{MouseButton::Left, c.primaryClick},
                                               std::pair{MouseButton::Right, c.secondary},
                                               std::pair{MouseButton::Middle, c.middleClick}}) {
            sim.input.ClearRecords();
            ASSERT_TRUE(ClickInRect(sim.platform, window, {2, 2, 3, 3}, button,
                                    CursorRestore::kKeep, ClickCount::kSingle, 0, 0));
            const std::vector<MouseRecord>& sent = sim.input.MouseRecords();
            ASSERT_EQ(sent.size(), 3u);
            EXPECT_EQ(std::vector<MouseRecord>(sent.begin() + 1, sent.end()), expected);
        }

        EXPECT_FALSE(IsPrimaryButtonDown(sim.platform));
        sim.input.HoldButton(c.swapped ? PhysicalButton::Left : PhysicalButton::Right, true);
        EXPECT_FALSE(IsPrimaryButtonDown(sim.platform));
        sim.input.HoldButton(
            c.primaryKey == kVirtualLeftButton ? PhysicalButton::Left : PhysicalButton::Right,
            true);
        EXPECT_TRUE(IsPrimaryButtonDown(sim.platform));
    }
}

TEST_F(MouseInputTest, ClickInAOnePixelRectClicksItsTopLeftPixelAndRestoresTheCursor) {
    const WindowHandle window = AddWindow({300, 200, 700, 600});
    sim_.input.PlaceCursor({10, 20});
    const std::uint32_t start = sim_.clock.TickCount();
    ASSERT_TRUE(ClickInRect(sim_.platform, window, {40, 30, 41, 31}, MouseButton::Right,
                            CursorRestore::kRestore, ClickCount::kDouble, 100, 50));
    const std::vector<MouseRecord> expected = {MoveTo(340, 230), kRightDown, kRightUp,
                                               kRightDown,       kRightUp,   MoveTo(10, 20)};
    EXPECT_EQ(sim_.input.MouseRecords(), expected);
    EXPECT_EQ(sim_.input.CursorPosition(), (CursorPoint{10, 20}));
    // Both delays, the pause between the clicks and two presses of 8 to 15 ms each.
    const std::uint32_t elapsed = sim_.clock.TickCount() - start;
    EXPECT_GE(elapsed, 100u + 50u + 10u + 16u);
    EXPECT_LE(elapsed, 100u + 50u + 10u + 30u);
}

TEST_F(MouseInputTest, ClickInRectStaysInsideTheRect) {
    const WindowHandle window = AddWindow({0, 0, 400, 400});
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(ClickInRect(sim_.platform, window, {10, 20, 13, 22}, MouseButton::Left,
                                CursorRestore::kKeep, ClickCount::kSingle, 0, 0));
        const CursorPoint at = sim_.input.CursorPosition();
        EXPECT_GE(at.x, 10);
        EXPECT_LE(at.x, 12);
        EXPECT_GE(at.y, 20);
        EXPECT_LE(at.y, 21);
    }
}

// A rectangle without a pixel inside is refused in every build, with nothing sent: an inverted
// one would otherwise send the click far outside it.
TEST_F(MouseInputTest, ClickInAnEmptyOrInvertedRectSendsNothing) {
    const WindowHandle window = AddWindow({0, 0, 400, 400});
    const struct {
        const char* what;
        ScreenRect rect;
    } cases[] = {
        {"no width", {10, 20, 10, 30}},           {"no height", {10, 20, 30, 20}},
        {"no width or height", {10, 20, 10, 20}}, {"right before left", {30, 20, 10, 30}},
        {"bottom above top", {10, 30, 30, 20}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ClickInRect(sim_.platform, window, c.rect, MouseButton::Right,
                                 CursorRestore::kRestore, ClickCount::kSingle, 0, 0))
            << c.what;
        EXPECT_TRUE(sim_.input.MouseRecords().empty()) << c.what;
    }
}

TEST_F(MouseInputTest, ClickInAClosedWindowSendsNothing) {
    const WindowHandle window = AddWindow({0, 0, 400, 400});
    sim_.desktop.Close(window);
    EXPECT_FALSE(ClickInRect(sim_.platform, window, {0, 0, 5, 5}, MouseButton::Left,
                             CursorRestore::kRestore, ClickCount::kSingle, 0, 0));
    EXPECT_TRUE(sim_.input.MouseRecords().empty());
}

}  // namespace

namespace {

// Every press, whatever its path, looks at the user's button and at the gate right before
// pressing: a hold or a refusal before the click sends nothing at all, one that comes between
// two presses stops the second and leaves the cursor where it is.
TEST_F(MouseInputTest, EveryPressAsksTheUserAndTheGateRightBeforePressing) {
    enum class Refusal { kNone, kUserHoldsBefore, kGateBefore, kUserTakesHold, kGateAfterFirst };
    struct Case {
        Refusal refusal;
        bool clicked;
        std::vector<MouseRecord> expected;
    };
    const MouseRecord there = MoveTo(340, 230);
    const MouseRecord back = MoveTo(10, 20);
    const Case cases[] = {
        {Refusal::kNone, true, {there, kLeftDown, kLeftUp, kLeftDown, kLeftUp, back}},
        {Refusal::kUserHoldsBefore, false, {}},
        {Refusal::kGateBefore, false, {}},
        {Refusal::kUserTakesHold, false, {there, kLeftDown, kLeftUp}},
        {Refusal::kGateAfterFirst, false, {there, kLeftDown, kLeftUp, back}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.refusal));
        SimSystem sim{SimScreenConfig{1280, 1024, 24}};
        const WindowHandle window = sim.desktop.Add(
            std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{300, 200, 700, 600}, 0));
        sim.input.PlaceCursor({10, 20});
        sim.input.HoldPrimaryButton(c.refusal == Refusal::kUserHoldsBefore);
        const PressGate gate = [&](CursorPoint at) {
            EXPECT_EQ(at, (CursorPoint{340, 230}));
            const int made = static_cast<int>(sim.input.MouseRecords().size() - 1) / 2;
            if (c.refusal == Refusal::kUserTakesHold && made == 1) {
                sim.input.HoldPrimaryButton(true);
                return true;
            }
            return !(c.refusal == Refusal::kGateBefore ||
                     (c.refusal == Refusal::kGateAfterFirst && made == 1));
        };
        EXPECT_EQ(ClickInRect(sim.platform, window, {40, 30, 41, 31}, MouseButton::Left,
                              CursorRestore::kRestore, ClickCount::kDouble, 0, 0, gate),
                  c.clicked);
        EXPECT_EQ(sim.input.MouseRecords(), c.expected);
    }
}

}  // namespace

namespace {

// Our own release of the primary button may show in the button state a little late (a window
// manager holding pointer events back): that is not the user taking hold, so the second press
// and the cursor's way back still happen. A button that stays down is the user's.
TEST_F(MouseInputTest, OwnReleaseShownLateIsNotTheUsersHold) {
    struct Case {
        int lagQueries;
        bool clicked;
        std::vector<MouseRecord> expected;
    };
    const MouseRecord there = MoveTo(340, 230);
    const MouseRecord back = MoveTo(10, 20);
    const Case cases[] = {
        {0, true, {there, kLeftDown, kLeftUp, kLeftDown, kLeftUp, back}},
        {4, true, {there, kLeftDown, kLeftUp, kLeftDown, kLeftUp, back}},
        {1000, false, {there, kLeftDown, kLeftUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lagQueries);
        SimSystem sim{SimScreenConfig{1280, 1024, 24}};
        const WindowHandle window = sim.desktop.Add(
            std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{300, 200, 700, 600}, 0));
        sim.input.PlaceCursor({10, 20});
        sim.input.ShowReleasesLate(c.lagQueries);
        EXPECT_EQ(ClickInRect(sim.platform, window, {40, 30, 41, 31}, MouseButton::Left,
                              CursorRestore::kRestore, ClickCount::kDouble, 0, 0),
                  c.clicked);
        EXPECT_EQ(sim.input.MouseRecords(), c.expected);
    }
}

}  // namespace
