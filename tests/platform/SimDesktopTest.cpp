#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeRenderer.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;

class SimDesktopTest : public testing::Test {
  protected:
    WindowHandle AddPlain(std::uint32_t colour, const ScreenRect& rect,
                          WindowHandle parent = kNoWindow) {
        return sim_.desktop.Add(std::make_unique<SimWindow>("Plain", "Plain", rect, colour),
                                parent);
    }
    std::uint32_t ScreenPixel(int x, int y) { return sim_.screen.Frame().at(x, y); }

    SimSystem sim_{SimScreenConfig{200, 100, 24}};
};

TEST_F(SimDesktopTest, LaterWindowsCoverEarlierOnesAndChildrenStayInsideTheirParent) {
    const WindowHandle back = AddPlain(kRed, {10, 10, 60, 60});
    AddPlain(kBlue, {40, 40, 90, 90});
    // The child reaches past its parent's right edge, where it must not be drawn.
    AddPlain(kGreen, {45, 0, 80, 10}, back);

    EXPECT_EQ(ScreenPixel(20, 20), kRed);
    EXPECT_EQ(ScreenPixel(45, 45), kBlue);
    EXPECT_EQ(ScreenPixel(55, 10), kGreen);
    EXPECT_NE(ScreenPixel(65, 10), kGreen);

    sim_.desktop.BringToTop(back);
    EXPECT_EQ(ScreenPixel(45, 45), kRed);
    sim_.desktop.Find(back)->SetMinimised(true);
    EXPECT_EQ(ScreenPixel(45, 45), kBlue);
    EXPECT_NE(ScreenPixel(20, 20), kRed);
}

TEST_F(SimDesktopTest, CaptureOffTheScreenReadsBlack) {
    AddPlain(kRed, {0, 0, 200, 100});
    PixelBuffer picture;
    ASSERT_TRUE(sim_.screen.Capture({-2, 98, 3, 102}, picture));
    ASSERT_EQ(picture.width, 5);
    ASSERT_EQ(picture.height, 4);
    EXPECT_EQ(picture.at(1, 1), 0u);
    EXPECT_EQ(picture.at(2, 1), kRed);
    EXPECT_EQ(picture.at(2, 2), 0u);
}

TEST_F(SimDesktopTest, WindowAtFindsTheDeepestShownWindowAndTopLevelParentsAreTheDesktop) {
    const WindowHandle top = AddPlain(kRed, {10, 10, 60, 60});
    const WindowHandle child = AddPlain(kGreen, {5, 5, 20, 20}, top);
    EXPECT_EQ(sim_.desktop.WindowAt(20, 20), child);
    EXPECT_EQ(sim_.desktop.WindowAt(50, 50), top);
    EXPECT_EQ(sim_.desktop.WindowAt(100, 80), sim_.desktop.DesktopWindow());
    EXPECT_EQ(sim_.desktop.Parent(top), sim_.desktop.DesktopWindow());
    EXPECT_EQ(sim_.desktop.Parent(child), top);

    sim_.desktop.Find(top)->SetVisible(false);
    EXPECT_FALSE(sim_.desktop.IsVisible(child));
    EXPECT_EQ(sim_.desktop.WindowAt(20, 20), sim_.desktop.DesktopWindow());

    sim_.desktop.Close(top);
    EXPECT_FALSE(sim_.desktop.IsValid(child));
    EXPECT_TRUE(sim_.desktop.TopLevelWindows().empty());
}

class SimBrowserTest : public testing::Test {
  protected:
    SimBrowserTest() : browser_(SimBrowser::Open(sim_.desktop, {30, 20, 886, 711}, 7, 100)) {}

    // A press and release of a device button at screen point (x, y).
    void ClickAt(int x, int y, std::uint32_t down, std::uint32_t up) {
        sim_.input.PlaceCursor({x, y});
        sim_.input.SendMouse({down, 0, 0});
        sim_.input.SendMouse({up, 0, 0});
    }
    practice::Point PageOrigin() {
        ScreenRect page;
        sim_.desktop.OuterRect(browser_.PageArea(), &page);
        return {page.left, page.top};
    }

    SimSystem sim_;
    SimBrowser& browser_;
};

TEST_F(SimBrowserTest, PageAreaFollowsTheBrowsersSize) {
    ScreenRect page;
    ASSERT_TRUE(sim_.desktop.OuterRect(browser_.PageArea(), &page));
    EXPECT_EQ(page, (ScreenRect{34, 107, 882, 707}));
    sim_.desktop.ResizeKeepingPosition(browser_.Handle(), 800, 500);
    ASSERT_TRUE(sim_.desktop.OuterRect(browser_.PageArea(), &page));
    EXPECT_EQ(page, (ScreenRect{34, 107, 826, 516}));
}

TEST_F(SimBrowserTest, ShowsThePageAtTheTopLeftOfThePageArea) {
    const practice::Point origin = PageOrigin();
    const PixelBuffer& frame = sim_.screen.Frame();
    const PixelBuffer page = practice::RenderPage(browser_.Game());
    for (const practice::Point p :
         {practice::Point{0, 0}, practice::Point{847, 599}, practice::Point{600, 170}}) {
        EXPECT_EQ(frame.at(origin.x + p.x, origin.y + p.y), page.at(p.x, p.y));
    }
}

// The page is drawn again whenever the game shows something else: after each pick, a zoom
// change and each screen that follows the game.
TEST_F(SimBrowserTest, ThePageShownFollowsTheGame) {
    practice::PracticeGame& game = browser_.Game();
    const practice::Point origin = PageOrigin();
    const auto showsTheGame = [&] {
        PixelBuffer shown;
        sim_.screen.Capture(
            {origin.x, origin.y, origin.x + practice::kPageWidth, origin.y + practice::kPageHeight},
            shown);
        return shown.pixels == practice::RenderPage(game).pixels;
    };
    const auto pick = [&] {
        const practice::RowCol square = game.Rules().LegalPicks().front();
        const practice::Point top = practice::SquareTop(square.row, square.col);
        game.SecondaryClick({practice::kGameInPage.x + top.x,
                             practice::kGameInPage.y + top.y + practice::kSquareHalfHeight});
    };
    ASSERT_TRUE(showsTheGame());
    pick();
    EXPECT_TRUE(showsTheGame()) << "after a pick";
    game.SetZoomPercent(125);
    EXPECT_TRUE(showsTheGame()) << "at 125 %";
    game.ResetZoom();
    EXPECT_TRUE(showsTheGame()) << "back at 100 %";
    while (!game.Rules().IsOver()) {
        pick();
    }
    EXPECT_TRUE(showsTheGame()) << "at the end of the game";
    for (int step = 0; step < 10 && game.CurrentScreen() != practice::Screen::Board; ++step) {
        sim_.clock.Advance(5000);
        EXPECT_TRUE(showsTheGame()) << "screen " << static_cast<int>(game.CurrentScreen());
    }
}

// Device buttons reach the page in the role the swap setting gives them.
TEST_F(SimBrowserTest, ButtonsReachTheGameInTheirRoles) {
    struct Case {
        bool swapped;
        std::uint32_t down;
        std::uint32_t up;
        practice::InputKind expected;
    };
    const Case cases[] = {
        {false, kMouseLeftDown, kMouseLeftUp, practice::InputKind::PrimaryClick},
        {false, kMouseRightDown, kMouseRightUp, practice::InputKind::SecondaryClick},
        {true, kMouseRightDown, kMouseRightUp, practice::InputKind::PrimaryClick},
        {true, kMouseLeftDown, kMouseLeftUp, practice::InputKind::SecondaryClick},
    };
    const practice::Point origin = PageOrigin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapped);
        const std::size_t before = browser_.Game().Inputs().size();
        sim_.input.SetButtonsSwapped(c.swapped);
        ClickAt(origin.x + 100, origin.y + 200, c.down, c.up);
        ASSERT_EQ(browser_.Game().Inputs().size(), before + 1);
        EXPECT_EQ(browser_.Game().Inputs().back(), (practice::InputEvent{c.expected, {100, 200}}));
    }
    // A click on the toolbar never reaches the page.
    const std::size_t before = browser_.Game().Inputs().size();
    ClickAt(origin.x + 100, origin.y - 10, kMouseLeftDown, kMouseLeftUp);
    EXPECT_EQ(browser_.Game().Inputs().size(), before);
}

TEST_F(SimBrowserTest, ControlZeroResetsTheZoomOnlyInTheForegroundBrowser) {
    browser_.Game().SetZoomPercent(125);
    const auto controlZero = [this] {
        sim_.input.SendKey({kVirtualControl, 0});
        sim_.input.SendKey({kVirtualKey0, 0});
        sim_.input.SendKey({kVirtualKey0, kKeyUp});
        sim_.input.SendKey({kVirtualControl, kKeyUp});
    };
    controlZero();
    EXPECT_EQ(browser_.Game().ZoomPercent(), 125);

    sim_.desktop.SetForeground(browser_.Handle());
    sim_.input.SendKey({kVirtualKey0, 0});
    sim_.input.SendKey({kVirtualKey0, kKeyUp});
    EXPECT_EQ(browser_.Game().ZoomPercent(), 125);
    controlZero();
    EXPECT_EQ(browser_.Game().ZoomPercent(), 100);
}

// Counts the time it is told has passed.
class TimedWindow : public SimWindow {
  public:
    TimedWindow() : SimWindow("Timed", "Timed", {0, 0, 10, 10}, 0) {}
    void OnTimePassed(std::uint32_t milliseconds) override { passedMs += milliseconds; }
    std::uint32_t passedMs = 0;
};

TEST(SimClockTest, SleepsMoveTheTickOnAndReachTheWindows) {
    SimSystem sim({}, 0xFFFFFFF0u);
    auto owned = std::make_unique<TimedWindow>();
    TimedWindow& window = *owned;
    sim.desktop.Add(std::move(owned));

    sim.platform.clock.Sleep(0x20);
    sim.clock.Advance(5);
    EXPECT_EQ(sim.platform.clock.TickCount(), 0x15u);
    EXPECT_EQ(window.passedMs, 0x25u);
}

}  // namespace
