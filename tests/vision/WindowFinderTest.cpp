#include "vision/WindowFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/SimSystem.h"
#include "vision/EnsureGameWindow.h"
#include "vision/GameScreen.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

class WindowFinderTest : public testing::Test {
  protected:
    void SetUp() override { ResetLocator(); }
    void TearDown() override {
        ResetLocator();
        SetSnapshot({});
    }
    WindowHandle Add(const std::string& className, const std::string& title, const ScreenRect& rect,
                     WindowHandle parent = kNoWindow) {
        return sim_.desktop.Add(std::make_unique<SimWindow>(className, title, rect, 0x406080),
                                parent);
    }
    SimWindow& Window(WindowHandle handle) { return *sim_.desktop.Find(handle); }
    std::vector<WindowHandle> Candidates() { return ListCandidateWindows(sim_.desktop); }

    SimSystem sim_;
};

TEST_F(WindowFinderTest, CandidatesMustBeLargerThan450By400) {
    struct Case {
        int width;
        int height;
        bool candidate;
    };
    for (const Case c : {Case{451, 401, true}, Case{450, 401, false}, Case{451, 400, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        SimSystem sim;
        const WindowHandle window = sim.desktop.Add(std::make_unique<SimWindow>(
            "Editor", "notes.txt", ScreenRect{5, 5, 5 + c.width, 5 + c.height}, 0));
        EXPECT_EQ(ListCandidateWindows(sim.desktop),
                  c.candidate ? std::vector{window} : std::vector<WindowHandle>{});
    }
}

TEST_F(WindowFinderTest, SkipsKnownWindowsByCaseSensitiveFragments) {
    struct Case {
        const char* className;
        const char* title;
        bool candidate;
    };
    const Case cases[] = {
        {"MyButtonHost", "Tool", false},
        {"MybuttonHost", "Tool", true},
        {"Shell_TrayWnd", "Taskbar", false},
        {"shell_traywnd", "Taskbar", true},
        {"Qt5QWindowIcon", "Some Qt program", false},
        {"Afx:0000000000400000:0:10003", "Old program", false},
        {"ApplicationFrameWindow", "Microsoft Store", false},
        {"ApplicationFrameWindow", "microsoft store", true},
        {"Editor", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.className << " / " << c.title);
        SimSystem sim;
        sim.desktop.Add(
            std::make_unique<SimWindow>(c.className, c.title, ScreenRect{0, 0, 800, 600}, 0));
        EXPECT_EQ(ListCandidateWindows(sim.desktop).size(), c.candidate ? 1u : 0u);
    }
}

TEST_F(WindowFinderTest, SkipsHiddenMinimisedAndShellWindowsAndKeepsFrontToBackOrder) {
    const WindowHandle back = Add("Editor", "back", {0, 0, 800, 600});
    const WindowHandle hidden = Add("Editor", "hidden", {0, 0, 800, 600});
    const WindowHandle minimised = Add("Editor", "minimised", {0, 0, 800, 600});
    const WindowHandle dock = Add("Dock", "dock", {0, 0, 800, 600});
    const WindowHandle front = Add("Editor", "front", {0, 0, 800, 600});
    Window(hidden).SetVisible(false);
    Window(minimised).SetMinimised(true);
    Window(dock).SetShellWindow(true);
    EXPECT_EQ(Candidates(), (std::vector{front, back}));
}

TEST_F(WindowFinderTest, FindsDescendantsByFragments) {
    const WindowHandle top = Add("Frame", "Frame", {0, 0, 800, 600});
    const WindowHandle untitled = Add("Chrome_RenderWidgetHostHWND", "", {0, 0, 10, 10}, top);
    const WindowHandle inner = Add("Holder", "Holder", {0, 0, 10, 10}, top);
    const WindowHandle edge = Add("Content", "Start - Microsoft Edge", {0, 0, 10, 10}, inner);

    EXPECT_EQ(FindChildByTitle(sim_.desktop, top, {"microsoft edge"}), edge);
    EXPECT_EQ(FindChildByTitle(sim_.desktop, top, {"microsoft edge"}, {}, CaseMatch::kSensitive),
              kNoWindow);
    EXPECT_EQ(FindChildByTitle(sim_.desktop, top, {"Edge"}, {"Start"}), kNoWindow);
    EXPECT_EQ(FindChildByClass(sim_.desktop, top, {"chrome_renderwidgethosthwnd"}), untitled);
    EXPECT_EQ(TopLevelAncestor(sim_.desktop, edge), top);
    EXPECT_EQ(TopLevelAncestor(sim_.desktop, top), top);
}

class GameWindowTest : public WindowFinderTest {
  protected:
    GameScreen screen_{sim_.platform};
};

TEST_F(GameWindowTest, ChoosesTheFrontCandidateButNeverTheProgramsOwnWindow) {
    const WindowHandle game = Add("Editor", "game", {0, 0, 800, 600});
    const WindowHandle own = Add("Tavrelix", "Tavrelix", {0, 0, 500, 500});
    ASSERT_TRUE(screen_.FindGameWindow());
    EXPECT_EQ(screen_.Window(), own);

    Locator().ownMainWindow = own;
    ASSERT_TRUE(screen_.FindGameWindow());
    EXPECT_EQ(screen_.Window(), game);

    Window(game).SetMinimised(true);
    EXPECT_FALSE(screen_.FindGameWindow());
    EXPECT_EQ(screen_.Window(), kNoWindow);
}

TEST_F(GameWindowTest, StatusTextsTellWhetherTheGameWindowExists) {
    GameWindowFields fields;
    EXPECT_FALSE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.statusText, "Game Not Found");

    const WindowHandle game = Add("Editor", "game", {0, 0, 800, 600});
    Locator().pendingZoomReset = true;
    EXPECT_TRUE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.gameWindow, game);
    EXPECT_EQ(fields.inputWindow, game);
    EXPECT_EQ(fields.statusText, " waiting");

    // A valid game window is kept without looking again.
    fields.statusText.clear();
    Window(game).SetMinimised(true);
    EXPECT_TRUE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.statusText, "");

    Locator().pendingZoomReset = false;
    Window(game).SetMinimised(false);
    fields.gameWindow = kNoWindow;
    EXPECT_TRUE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.statusText, " Waiting");

    // The window that was found still exists, but is no candidate any more.
    Window(game).SetMinimised(true);
    fields.gameWindow = kNoWindow;
    EXPECT_FALSE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.statusText, " Waiting");

    sim_.desktop.Close(game);
    EXPECT_FALSE(EnsureGameWindow(screen_, sim_.platform, fields));
    EXPECT_EQ(fields.statusText, "Game Not Found");
}

}  // namespace
