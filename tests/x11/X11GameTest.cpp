#include <gtest/gtest.h>

#include <string>

#include "practice/PracticeLayout.h"
#include "tests/x11/PointerMappingTest.h"
#include "vision/GameScreen.h"
#include "vision/LocatorState.h"
#include "vision/MouseInput.h"

namespace {

// The program's own operations on a real X server: the practice game is found and located in a
// window, and clicked with the logical buttons, whichever way the pointer buttons are mapped.
class X11GameTest : public PointerMappingTest {
  protected:
    void SetUp() override {
        PointerMappingTest::SetUp();
        ResetLocator();
    }
};

TEST_F(X11GameTest, LocatesThePracticeGameInItsWindow) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(60, 40));
    ASSERT_NE(window, nullptr);
    GameScreen screen(platform());
    bool located = false;
    for (int pass = 0; pass < 7 && !located; ++pass) {
        located = screen.LocateGame();
    }
    ASSERT_TRUE(located);
    EXPECT_EQ(screen.Window(), window->window());

    // The reference mark's centre, in coordinates of the window's outer rectangle.
    ScreenRect outer;
    ASSERT_TRUE(platform().windows.OuterRect(window->window(), &outer));
    const ScreenRect client = desktop().ClientRect(window->window());
    const Point expected{
        client.left - outer.left + practice::kGameInPage.x + practice::kReferenceCentre.x,
        client.top - outer.top + practice::kGameInPage.y + practice::kReferenceCentre.y};
    EXPECT_EQ(screen.GetOrigin(), expected);
}

TEST_F(X11GameTest, ClicksWithTheLogicalButtonsAndPutsTheCursorBack) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "normal");
        ASSERT_NO_FATAL_FAILURE(SetSwapped(swapped));
        TestWindow* window = desktop().StartWindow(TestWindowOptions().At(100, 80));
        ASSERT_NE(window, nullptr);
        const ScreenRect client = desktop().ClientRect(window->window());
        InputDevice& input = platform().input;
        const CursorPoint before = input.CursorPosition();

        // A move in the game is a secondary click: the right button as the user's hand sees it.
        MoveCursor(platform(), client.left + 200, client.top + 150);
        SecondaryDown(platform());
        SecondaryUp(platform());
        EXPECT_EQ(window->NextEvent(3000), "press 200 150 3");
        // Screens are clicked with the primary button.
        MoveCursor(platform(), client.left + 31, client.top + 47);
        PrimaryClick(platform());
        EXPECT_EQ(window->NextEvent(3000), "press 31 47 1");

        MoveCursor(platform(), before.x, before.y);
        EXPECT_TRUE(WaitUntil([&] { return input.CursorPosition() == before; }));
        desktop().StopWindows();
    }
}

}  // namespace
