#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Point.h"
#include "tests/x11/X11DesktopTest.h"

namespace {

using X11WindowSystemTest = X11DesktopTest;

// `windows` in the order the platform lists them, front to back, leaving out all others.
std::vector<WindowHandle> Listed(const WindowSystem& system,
                                 const std::vector<WindowHandle>& windows) {
    std::vector<WindowHandle> listed;
    for (WindowHandle window : system.TopLevelWindows()) {
        if (std::find(windows.begin(), windows.end(), window) != windows.end()) {
            listed.push_back(window);
        }
    }
    return listed;
}

TEST_F(X11WindowSystemTest, ListsWindowsFrontToBackAndFollowsRaisingAndActivation) {
    TestWindow* first = desktop().StartWindow(TestWindowOptions().Title("First"));
    TestWindow* second = desktop().StartWindow(TestWindowOptions().Title("Second"));
    TestWindow* third = desktop().StartWindow(TestWindowOptions().Title("Third"));
    ASSERT_TRUE(first && second && third);
    const WindowHandle a = first->window();
    const WindowHandle b = second->window();
    const WindowHandle c = third->window();
    WindowSystem& windows = platform().windows;

    // openbox manages no other clients, so the list holds exactly the test windows.
    EXPECT_TRUE(WaitUntil([&] {
        return windows.TopLevelWindows() == std::vector{c, b, a};
    })) << "the newest window should be in front";

    windows.BringToTop(a);
    EXPECT_TRUE(WaitUntil([&] { return Listed(windows, {a, b, c}) == std::vector{a, c, b}; }));

    windows.SetForeground(b);
    EXPECT_TRUE(WaitUntil([&] {
        return Listed(windows, {a, b, c}) == std::vector{b, a, c} &&
               windows.ForegroundWindow() == b;
    }));
}

TEST_F(X11WindowSystemTest, ReadsNamesPlaceAndStateOfAManagedWindow) {
    const std::string title = "Tavrelix \xE2\x80\x94 Practice \xC3\xBC";
    TestWindow* window =
        desktop().StartWindow(TestWindowOptions().Title(title).Class("Chromium").At(100, 80));
    ASSERT_NE(window, nullptr);
    const WindowHandle handle = window->window();
    WindowSystem& windows = platform().windows;

    EXPECT_EQ(windows.ClassName(handle), "Chromium");
    EXPECT_EQ(windows.Title(handle), title);
    EXPECT_TRUE(windows.IsValid(handle));
    EXPECT_TRUE(windows.IsVisible(handle));
    EXPECT_FALSE(windows.IsMinimised(handle));
    EXPECT_FALSE(windows.IsShellWindow(handle));
    EXPECT_EQ(windows.Parent(handle), windows.DesktopWindow());
    EXPECT_EQ(windows.Parent(windows.DesktopWindow()), kNoWindow);
    EXPECT_TRUE(windows.Descendants(handle).empty());
    const std::vector<WindowHandle> all = windows.Descendants(windows.DesktopWindow());
    EXPECT_NE(std::find(all.begin(), all.end(), handle), all.end());

    // The frame's top-left corner is where the window asked to be, and the frame holds the
    // client area with a title bar above it.
    ScreenRect outer;
    ASSERT_TRUE(windows.OuterRect(handle, &outer));
    const ScreenRect client = desktop().ClientRect(handle);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 80);
    EXPECT_EQ(client.width(), 848);
    EXPECT_EQ(client.height(), 600);
    EXPECT_GT(client.top - outer.top, 10);
    EXPECT_TRUE(outer.left <= client.left && outer.right >= client.right &&
                outer.bottom >= client.bottom);

    EXPECT_EQ(windows.WindowAt(client.left + 5, client.top + 5), handle);
    EXPECT_EQ(windows.WindowAt((outer.left + outer.right) / 2, outer.top + 3), handle)
        << "a point on the title bar belongs to the framed window";
    EXPECT_EQ(windows.WindowAt(1270, 1010), windows.DesktopWindow());
}

TEST_F(X11WindowSystemTest, TitleFallsBackToTheLatin1WindowName) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Title("Unused"));
    ASSERT_NE(window, nullptr);
    desktop().SetOnlyLatin1Name(window->window(), "Caf\xE9");

    EXPECT_EQ(platform().windows.Title(window->window()), "Caf\xC3\xA9");
}

// What was read is kept until the server tells of a change. A notification taken in while the
// reply to another request was read counts as much as one still waiting on the connection.
TEST_F(X11WindowSystemTest, ANotificationTakenInWithAReplyIsNotLost) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Title("Before"));
    ASSERT_NE(window, nullptr);
    WindowSystem& windows = platform().windows;
    ASSERT_EQ(windows.Title(window->window()), "Before");

    desktop().SetOnlyLatin1Name(window->window(), "After");
    // The tree's reply comes after the notification of the new name, and both are read with it.
    windows.Descendants(window->window());

    EXPECT_EQ(windows.Title(window->window()), "After");
}

TEST_F(X11WindowSystemTest, RecognisesShellWindowsByType) {
    const struct {
        const char* type;
        bool shell;
    } cases[] = {
        {"DOCK", true},    {"UTILITY", true}, {"SPLASH", true},
        {"TOOLBAR", true}, {"NORMAL", false}, {"DIALOG", false},
    };
    for (const auto& row : cases) {
        TestWindow* window =
            desktop().StartWindow(TestWindowOptions().Title(row.type).Type(row.type));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(platform().windows.IsShellWindow(window->window()), row.shell) << row.type;
        // Docks and splash screens stay above other windows; the next one must not start
        // hidden behind this one, or it never draws.
        window->Stop();
    }
}

TEST_F(X11WindowSystemTest, MinimisedWindowIsRestoredByActivation) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Title("Minimise me"));
    ASSERT_NE(window, nullptr);
    const WindowHandle handle = window->window();
    WindowSystem& windows = platform().windows;

    desktop().Iconify(handle);
    EXPECT_TRUE(
        WaitUntil([&] { return windows.IsMinimised(handle) && !windows.IsVisible(handle); }));
    EXPECT_TRUE(windows.IsValid(handle));

    windows.SetForeground(handle);
    EXPECT_TRUE(WaitUntil([&] {
        return !windows.IsMinimised(handle) && windows.IsVisible(handle) &&
               windows.ForegroundWindow() == handle;
    }));
}

TEST_F(X11WindowSystemTest, ResizingKeepsThePosition) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(50, 60));
    ASSERT_NE(window, nullptr);
    WindowSystem& windows = platform().windows;
    ScreenRect before;
    ASSERT_TRUE(windows.OuterRect(window->window(), &before));

    windows.ResizeKeepingPosition(window->window(), before.width() + 120, before.height() - 50);

    const ScreenRect expected{before.left, before.top, before.right + 120, before.bottom - 50};
    ScreenRect after;
    EXPECT_TRUE(WaitUntil([&] {
        return windows.OuterRect(window->window(), &after) && after == expected;
    })) << "now "
        << after.left << "," << after.top << " " << after.width() << "x" << after.height();
}

// The place of a window is kept between reads; each move, its own or an ancestor's, must reach
// it. Each step reads both windows before the move, then waits for them to be read where they
// are.
TEST_F(X11WindowSystemTest, ThePlaceReadFollowsMovesOfTheWindowAndOfItsAncestors) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(40, 30));
    ASSERT_NE(window, nullptr);
    const WindowHandle top = window->window();
    const WindowHandle inner = desktop().StartChild(top, {20, 10, 120, 90});
    WindowSystem& windows = platform().windows;
    ScreenRect outer;
    ASSERT_TRUE(windows.OuterRect(top, &outer));
    // The frame around the top-level window stays the same through its moves.
    const ScreenRect client = desktop().ClientRect(top);
    const Point frame{client.left - outer.left, client.top - outer.top};
    const auto readWhereTheyAre = [&] {
        ScreenRect topRead;
        ScreenRect innerRead;
        const ScreenRect topNow = desktop().ClientRect(top);
        return windows.OuterRect(top, &topRead) && windows.OuterRect(inner, &innerRead) &&
               topRead.left == topNow.left - frame.x && topRead.top == topNow.top - frame.y &&
               innerRead == desktop().ClientRect(inner);
    };
    ASSERT_TRUE(WaitUntil(readWhereTheyAre));

    struct Step {
        const char* name;
        WindowHandle moved;
        int x;
        int y;
    };
    const Step steps[] = {
        {"the top-level window moved", top, 200, 150},
        {"the inner window moved inside it", inner, 35, 45},
        {"the top-level window moved again", top, 90, 260},
    };
    for (const Step& step : steps) {
        ScreenRect ignored;
        ASSERT_TRUE(windows.OuterRect(top, &ignored) && windows.OuterRect(inner, &ignored));
        const ScreenRect innerBefore = desktop().ClientRect(inner);
        desktop().Move(step.moved, step.x, step.y);
        ASSERT_TRUE(WaitUntil([&] { return desktop().ClientRect(inner) != innerBefore; }))
            << step.name << ": the window did not move";
        EXPECT_TRUE(WaitUntil(readWhereTheyAre)) << step.name;
    }
}

TEST_F(X11WindowSystemTest, WindowsThatHaveGoneGiveOrdinaryFailures) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Title("Going"));
    TestWindow* survivor = desktop().StartWindow(TestWindowOptions().Title("Staying"));
    ASSERT_TRUE(window && survivor);
    const WindowHandle gone = window->window();
    WindowSystem& windows = platform().windows;
    window->Stop();
    ASSERT_TRUE(WaitUntil([&] { return !windows.IsValid(gone); }));

    // A handle that never named a window must fail the same way.
    for (WindowHandle handle : {gone, WindowHandle{0x3FFFFFF}}) {
        ScreenRect rect;
        EXPECT_FALSE(windows.IsValid(handle));
        EXPECT_EQ(windows.Title(handle), "");
        EXPECT_EQ(windows.ClassName(handle), "");
        EXPECT_FALSE(windows.OuterRect(handle, &rect));
        EXPECT_FALSE(windows.IsVisible(handle));
        EXPECT_FALSE(windows.IsMinimised(handle));
        EXPECT_FALSE(windows.IsShellWindow(handle));
        EXPECT_EQ(windows.Parent(handle), kNoWindow);
        EXPECT_TRUE(windows.Descendants(handle).empty());
        windows.BringToTop(handle);
        windows.SetForeground(handle);
        windows.ResizeKeepingPosition(handle, 300, 200);
    }
    EXPECT_FALSE(windows.IsValid(kNoWindow));
    // The connection is still good after the failed requests.
    EXPECT_EQ(windows.Title(survivor->window()), "Staying");
    EXPECT_TRUE(
        WaitUntil([&] { return windows.TopLevelWindows() == std::vector{survivor->window()}; }));
}

}  // namespace
