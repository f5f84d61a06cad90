#include "vision/GameScreen.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "practice/PracticeLayout.h"
#include "tests/engine_sim/HookedWindows.h"
#include "tests/platform/TestWindow.h"
#include "vision/ImageAnalysis.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr std::uint16_t kReferenceMark = 152;
constexpr std::uint16_t kPanelMark = 154;
constexpr std::uint32_t kBackground = 0x708090;
constexpr std::uint32_t kDarkGrey = 0x212121;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kOrange = 0xFF9600;     // red 255, green 150, blue 0
const ScreenRect kGameRect{100, 80, 900, 680};  // 800 x 600

const std::vector<KeyRecord> kControlZero = {
    {kVirtualControl, 0}, {kVirtualKey0, 0}, {kVirtualKey0, kKeyUp}, {kVirtualControl, kKeyUp}};

// A game window of 800 x 600 pixels with marks stamped where a test wants them.
class GameScreenTest : public testing::Test {
  protected:
    GameScreenTest() {
        auto owned = std::make_unique<TestWindow>("TestGame", "Game", kGameRect, kBackground);
        window_ = owned.get();
        sim_.desktop.Add(std::move(owned));
    }
    void SetUp() override {
        ResetLocator();
        SetMatchTolerance(0);
    }
    void TearDown() override {
        ResetLocator();
        SetSnapshot({});
    }

    // Runs passes until one locates the game; gives the number of the pass, 0 when none of
    // `limit` passes does.
    int PassesUntilLocated(int limit) {
        for (int pass = 1; pass <= limit; ++pass) {
            if (screen_.LocateGame()) {
                return pass;
            }
            EXPECT_EQ(screen_.GetOrigin(), Point{});
        }
        return 0;
    }
    void AddDots(std::uint32_t pixel, int count, int left, int top, int columns) {
        for (int i = 0; i < count; ++i) {
            window_->Dot(left + i % columns, top + i / columns, pixel);
        }
    }

    SimSystem sim_;
    TestWindow* window_;
    GameScreen screen_{sim_.platform};
};

// Six passes cover the window: four quarters, then a vertical and a horizontal middle strip
// for marks that straddle the quarters.
TEST_F(GameScreenTest, EachPartOfTheWindowIsSearchedInItsPass) {
    struct Case {
        Point centre;
        int pass;
    };
    const Case cases[] = {
        {{100, 100}, 1}, {{600, 100}, 2}, {{100, 400}, 3},
        {{600, 400}, 4}, {{400, 50}, 5},  {{50, 300}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        ResetLocator();
        window_->Clear();
        window_->Stamp(kReferenceMark, c.centre);
        EXPECT_EQ(PassesUntilLocated(6), c.pass);
        EXPECT_EQ(screen_.GetOrigin(), c.centre);
        // From now on only the square around the mark is searched.
        EXPECT_TRUE(screen_.LocateGame());
        EXPECT_EQ(Locator().scanPhase, 7);
    }
}

// The pixels that the locator takes from the screen.
class CountingCapture : public ScreenCapture {
  public:
    // Each rectangle asked is added to `asked` when one is given.
    explicit CountingCapture(ScreenCapture& inner, std::vector<ScreenRect>* asked = nullptr)
        : inner_(inner), asked_(asked) {}
    bool Capture(const ScreenRect& rect, PixelBuffer& picture) override {
        pixels += std::int64_t{rect.width()} * rect.height();
        if (asked_ != nullptr) {
            asked_->push_back(rect);
        }
        return inner_.Capture(rect, picture);
    }
    int BitsPerPixel() const override { return inner_.BitsPerPixel(); }
    int ScreenWidth() const override { return inner_.ScreenWidth(); }
    int ScreenHeight() const override { return inner_.ScreenHeight(); }

    std::int64_t pixels = 0;

  private:
    ScreenCapture& inner_;
    std::vector<ScreenRect>* asked_;
};

// A searching pass takes from the screen only the site marker's strip and the part of the
// window it searches, also when it finds the game there; the rest of the window is taken once a
// reader looks at it.
TEST_F(GameScreenTest, ASearchingPassTakesOnlyThePartItSearches) {
    CountingCapture counting(sim_.platform.screen);
    Platform platform{sim_.platform.windows, counting, sim_.platform.input, sim_.platform.clock};
    GameScreen screen(platform);
    constexpr std::int64_t kQuarter = 401 * 301;
    constexpr std::int64_t kSiteMarkerStrip = 56 * 306;
    window_->Stamp(kReferenceMark, {600, 400});
    window_->Dot(20, 580, 0x123456);
    for (int pass = 1; pass <= 4; ++pass) {
        counting.pixels = 0;
        EXPECT_EQ(screen.LocateGame(), pass == 4);
        EXPECT_LE(counting.pixels, kQuarter + kSiteMarkerStrip) << "pass " << pass;
    }
    EXPECT_EQ(CropRegion(kNoWindow, {20, 580, 20, 580}).pixels,
              std::vector<std::uint32_t>{0x123456});
}

// The largest pixel count the process has held in memory so far, in bytes.
std::int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

// A window far larger than the screen is searched only where the screen shows it: the captures
// lie on the screen within the window's visible part, and no pass holds memory anywhere near the
// size of a quarter of the window (16000 x 16000 pixels would be 1 GB).
TEST_F(GameScreenTest, AWindowFarLargerThanTheScreenIsSearchedOnlyWhereTheScreenShowsIt) {
    struct Case {
        const char* name;
        ScreenRect outer;
        Point mark;  // window coordinates, on the screen
        int pass;    // the pass that finds it
    };
    const Case cases[] = {
        {"at the screen's corner", {0, 0, 32000, 32000}, {300, 200}, 1},
        {"reaching past the left and top edges", {-20000, -15000, 12000, 17000}, {20500, 15400}, 2},
        {"from the middle of the screen on", {500, 400, 32500, 32400}, {200, 150}, 1},
    };
    constexpr int kScreenWidth = 1024;
    constexpr int kScreenHeight = 768;
    constexpr std::int64_t kMemoryAllowance = std::int64_t{64} << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLocator();
        SimSystem sim(SimScreenConfig{kScreenWidth, kScreenHeight, 24});
        auto owned = std::make_unique<TestWindow>("TestGame", "Game", c.outer, kBackground);
        owned->Stamp(kReferenceMark, c.mark);
        sim.desktop.Add(std::move(owned));
        const ScreenRect visible{std::max(c.outer.left, 0), std::max(c.outer.top, 0),
                                 std::min(c.outer.right + 1, kScreenWidth),
                                 std::min(c.outer.bottom + 1, kScreenHeight)};
        std::vector<ScreenRect> asked;
        CountingCapture counting(sim.platform.screen, &asked);
        Platform platform{sim.platform.windows, counting, sim.platform.input, sim.platform.clock};
        GameScreen screen(platform);

        const std::int64_t peakBefore = PeakResidentBytes();
        int located = 0;
        for (int pass = 1; pass <= 6 && located == 0; ++pass) {
            located = screen.LocateGame() ? pass : 0;
        }
        EXPECT_EQ(located, c.pass);
        EXPECT_EQ(screen.GetOrigin(), c.mark);
        EXPECT_LT(PeakResidentBytes() - peakBefore, kMemoryAllowance);
        ASSERT_FALSE(asked.empty());
        for (const ScreenRect& rect : asked) {
            EXPECT_GE(rect.left, visible.left);
            EXPECT_GE(rect.top, visible.top);
            EXPECT_LE(rect.right, visible.right);
            EXPECT_LE(rect.bottom, visible.bottom);
        }
        // Tracking reads the same square as for a window of the screen's size.
        EXPECT_TRUE(screen.LocateGame());
        EXPECT_EQ(Locator().scanPhase, 7);
        ResetLocator();
        SetSnapshot({});
    }
}

TEST_F(GameScreenTest, MovingTheWindowKeepsTheOriginAndResizingItLosesIt) {
    window_->Stamp(kReferenceMark, {600, 400});
    ASSERT_EQ(PassesUntilLocated(6), 4);

    sim_.desktop.MoveTo(window_->Handle(), 150, 20);
    EXPECT_TRUE(screen_.LocateGame());
    EXPECT_EQ(Locator().scanPhase, 7);
    EXPECT_EQ(screen_.GetOrigin(), (Point{600, 400}));

    sim_.desktop.ResizeKeepingPosition(window_->Handle(), 801, 600);
    EXPECT_EQ(PassesUntilLocated(6), 4);
    EXPECT_EQ(screen_.GetOrigin(), (Point{600, 400}));
}

TEST_F(GameScreenTest, EveryPassFailsWhileThePrimaryButtonIsHeld) {
    window_->Stamp(kReferenceMark, {100, 100});
    ASSERT_EQ(PassesUntilLocated(6), 1);
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        sim_.input.SetButtonsSwapped(swapped);
        sim_.input.HoldPrimaryButton(true);
        EXPECT_EQ(PassesUntilLocated(3), 0);
        EXPECT_FALSE(Locator().calibrated);
        sim_.input.HoldPrimaryButton(false);
        // The search goes on where it stopped, so the quarter comes round again.
        EXPECT_GT(PassesUntilLocated(6), 0);
        EXPECT_EQ(screen_.GetOrigin(), (Point{100, 100}));
    }
}

// The score panel's mark with its dark strip and orange stripe drawn around it as asked.
struct PanelCase {
    int darkGrey;
    int black;
    int orangeBelow;
    int orangeAbove;
    char shown;
};

class ScorePanelTest : public GameScreenTest {
  protected:
    void DrawPanel(Point p, const PanelCase& c) {
        window_->Stamp(kPanelMark, p);
        // The strip right of the mark is 106 x 19 pixels from (p.x + 35, p.y - 8).
        AddDots(kDarkGrey, c.darkGrey, p.x + 35, p.y - 8, 106);
        AddDots(kBlack, c.black, p.x + 35, p.y + 2, 106);
        AddDots(kOrange, c.orangeBelow, p.x + 20, p.y + 12, 11);
        AddDots(kOrange, c.orangeAbove, p.x + 20, p.y - 23, 11);
    }
};

const PanelCase kPanelCases[] = {
    {49, 0, 10, 0, '.'}, {50, 0, 10, 0, 'X'}, {0, 50, 10, 0, 'X'}, {49, 49, 10, 0, '.'},
    {50, 0, 0, 10, 'X'}, {50, 0, 9, 0, '.'},  {50, 0, 9, 9, '.'},
};

TEST_F(ScorePanelTest, PanelIsShownOnlyWhenItsColoursAreThere) {
    const Point origin{300, 200};
    const Point panel{360, 230};
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(testing::Message() << c.darkGrey << " grey, " << c.black << " black, "
                                        << c.orangeBelow << " / " << c.orangeAbove << " orange");
        ResetLocator();
        window_->Clear();
        window_->Stamp(kReferenceMark, origin);
        DrawPanel(panel, c);
        ASSERT_EQ(PassesUntilLocated(6), 1);
        EXPECT_EQ(screen_.CheckScorePanel(PanelClick::kNo), c.shown);
        EXPECT_EQ(MatchTolerance(), 0);
    }
}

TEST_F(ScorePanelTest, PanelMarkServesAsTheOriginWhenItsColoursAreThere) {
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(testing::Message() << c.darkGrey << " grey, " << c.black << " black");
        ResetLocator();
        window_->Clear();
        DrawPanel({500, 400}, c);
        EXPECT_EQ(PassesUntilLocated(6), c.shown == 'X' ? 4 : 0);
        EXPECT_EQ(screen_.GetOrigin(), (c.shown == 'X' ? Point{500, 400} : Point{}));
    }
}

TEST_F(ScorePanelTest, ClickingThePanelPressesItsButton) {
    window_->Stamp(kReferenceMark, {300, 200});
    const Point p{360, 230};
    DrawPanel(p, {50, 0, 10, 0, 'X'});
    ASSERT_EQ(PassesUntilLocated(6), 1);
    sim_.input.PlaceCursor({5, 6});
    ASSERT_EQ(screen_.CheckScorePanel(PanelClick::kYes), 'X');

    ASSERT_EQ(window_->Presses().size(), 1u);
    const TestWindow::Press press = window_->Presses().front();
    EXPECT_EQ(press.role, ButtonRole::Primary);
    EXPECT_GE(press.at.x, p.x + 11);
    EXPECT_LE(press.at.x, p.x + 122);
    EXPECT_GE(press.at.y, p.y - 6);
    EXPECT_LE(press.at.y, p.y + 20);
    EXPECT_EQ(sim_.input.CursorPosition(), (CursorPoint{5, 6}));
}

// Once the game has been located, the window is pinned only when the origin really shows it.
TEST_F(GameScreenTest, TheWindowIsPinnedOnlyWhenItShowsTheOrigin) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered);
        ResetLocator();
        SimSystem sim;
        auto owned = std::make_unique<TestWindow>("TestGame", "Game", kGameRect, kBackground);
        owned->Stamp(kReferenceMark, {100, 100});
        const WindowHandle game = sim.desktop.Add(std::move(owned));
        GameScreen screen(sim.platform);
        ASSERT_TRUE(screen.LocateGame());
        if (covered) {
            // A small tool window, itself no candidate, over the origin's screen point.
            sim.desktop.Add(
                std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{150, 150, 450, 350}, 0));
        }
        EXPECT_EQ(screen.FindGameWindow(), !covered);
        EXPECT_EQ(Locator().pinnedGameWindow, covered ? kNoWindow : game);
        EXPECT_EQ(screen.LocateGame(), !covered);
    }
}

TEST_F(GameScreenTest, APinnedWindowThatIsMinimisedIsDropped) {
    window_->Stamp(kReferenceMark, {100, 100});
    const WindowHandle game = window_->Handle();
    const WindowHandle behind =
        sim_.desktop.Add(std::make_unique<SimWindow>("Editor", "notes", kGameRect, 0));
    sim_.desktop.BringToTop(game);
    ASSERT_TRUE(screen_.LocateGame());
    ASSERT_TRUE(screen_.FindGameWindow());
    ASSERT_EQ(Locator().pinnedGameWindow, game);

    window_->SetMinimised(true);
    EXPECT_FALSE(screen_.FindGameWindow());
    EXPECT_EQ(Locator().pinnedGameWindow, kNoWindow);
    // The game is lost, so the window behind is the next one tried.
    EXPECT_FALSE(screen_.LocateGame());
    EXPECT_EQ(screen_.Window(), behind);
}

class BrowserGameTest : public testing::Test {
  protected:
    void SetUp() override { ResetLocator(); }
    void TearDown() override {
        ResetLocator();
        SetSnapshot({});
    }
    SimSystem sim_;
    SimBrowser& browser_ = SimBrowser::Open(sim_.desktop, {40, 30, 40 + 868, 30 + 700}, 11, 125);
    GameScreen screen_{sim_.platform};
};

TEST_F(BrowserGameTest, ZoomIsResetInTheForegroundBrowserThreeSecondsAfterItIsSeen) {
    sim_.desktop.SetForeground(browser_.Handle());
    screen_.LocateGame();
    sim_.clock.Advance(2999);
    screen_.LocateGame();
    EXPECT_TRUE(sim_.input.KeyRecords().empty());
    sim_.clock.Advance(1);
    screen_.LocateGame();
    EXPECT_EQ(sim_.input.KeyRecords(), kControlZero);
    EXPECT_EQ(browser_.Game().ZoomPercent(), 100);
    // Once per window.
    sim_.clock.Advance(5000);
    screen_.LocateGame();
    EXPECT_EQ(sim_.input.KeyRecords(), kControlZero);
}

TEST_F(BrowserGameTest, ZoomResetWaitsForTheBrowserToBeInFront) {
    const WindowHandle editor = sim_.desktop.Add(
        std::make_unique<SimWindow>("Editor", "notes", ScreenRect{950, 0, 1280, 500}, 0));
    sim_.desktop.SetForeground(editor);
    screen_.LocateGame();
    sim_.clock.Advance(10000);
    screen_.LocateGame();
    EXPECT_TRUE(sim_.input.KeyRecords().empty());
    EXPECT_TRUE(Locator().pendingZoomReset);

    sim_.desktop.SetForeground(browser_.Handle());
    screen_.LocateGame();
    EXPECT_EQ(sim_.input.KeyRecords(), kControlZero);
}

// The site marker belongs to the window it was seen in: a browser that takes the game over is
// not fitted by where the marker stood in the one before.
TEST_F(BrowserGameTest, ANewGameWindowIsNotFittedByTheOldWindowsMarker) {
    sim_.desktop.SetForeground(browser_.Handle());
    // The marker shows once the zoom is back at 100 %.
    for (int pass = 0; pass < 20 && !Locator().siteMarkerFound; ++pass) {
        screen_.LocateGame();
        sim_.clock.Advance(500);
    }
    ASSERT_TRUE(Locator().siteMarkerFound);

    sim_.desktop.Close(browser_.Handle());
    const SimBrowser& next =
        SimBrowser::Open(sim_.desktop, {100, 50, 100 + 900, 50 + 720}, 12, 100);
    ScreenRect before;
    ASSERT_TRUE(sim_.desktop.OuterRect(next.PageArea(), &before));
    screen_.LocateGame();
    ASSERT_EQ(screen_.Window(), next.Handle());
    ScreenRect after;
    ASSERT_TRUE(sim_.desktop.OuterRect(next.PageArea(), &after));
    EXPECT_EQ((std::pair{after.width(), after.height()}),
              (std::pair{before.width(), before.height()}));
}

// The whole way: the browser shows the game at 125 %; the passes reset the zoom after three
// seconds, fit the page area and then find the game's reference mark.
TEST_F(BrowserGameTest, LocatesThePracticeGameInTheBrowser) {
    sim_.desktop.SetForeground(browser_.Handle());
    int located = 0;
    for (int pass = 0; pass < 40; ++pass) {
        located = screen_.LocateGame() ? located + 1 : 0;
        sim_.clock.Advance(500);
    }
    EXPECT_GE(located, 10);
    EXPECT_EQ(browser_.Game().ZoomPercent(), 100);
    EXPECT_EQ(sim_.input.KeyRecords(), kControlZero);

    ScreenRect outer;
    ScreenRect page;
    ASSERT_TRUE(sim_.desktop.OuterRect(browser_.Handle(), &outer));
    ASSERT_TRUE(sim_.desktop.OuterRect(browser_.PageArea(), &page));
    EXPECT_EQ(page.width(), practice::kPageWidth);
    EXPECT_EQ(page.height(), practice::kPageHeight);
    EXPECT_EQ((Point{outer.left, outer.top}), (Point{40, 30}));

    const Point reference{
        page.left - outer.left + practice::kGameInPage.x + practice::kReferenceCentre.x,
        page.top - outer.top + practice::kGameInPage.y + practice::kReferenceCentre.y};
    EXPECT_EQ(screen_.GetOrigin(), reference);
    EXPECT_EQ(screen_.Window(), browser_.Handle());
    EXPECT_EQ(Locator().pinnedGameWindow, browser_.Handle());
}

// The zoom key and the page fitting may move the page at any moment after they are sent: the
// pass that sent them finds nothing, so that nothing is read or pressed from what it would
// capture, and the passes after it find the game.
TEST_F(BrowserGameTest, APassThatMayMoveThePageFindsNothing) {
    sim_.desktop.SetForeground(browser_.Handle());
    int zoomPasses = 0;
    int fitPasses = 0;
    int located = 0;
    for (int pass = 0; pass < 40; ++pass) {
        const std::size_t keys = sim_.input.KeyRecords().size();
        ScreenRect before;
        sim_.desktop.OuterRect(browser_.Handle(), &before);
        const bool found = screen_.LocateGame();
        ScreenRect after;
        sim_.desktop.OuterRect(browser_.Handle(), &after);
        zoomPasses += sim_.input.KeyRecords().size() != keys ? 1 : 0;
        fitPasses += after != before ? 1 : 0;
        if (sim_.input.KeyRecords().size() != keys || after != before) {
            EXPECT_FALSE(found) << "pass " << pass;
            EXPECT_EQ(screen_.GetOrigin(), Point{}) << "pass " << pass;
        }
        located += found ? 1 : 0;
        sim_.clock.Advance(500);
    }
    EXPECT_EQ(zoomPasses, 1);
    EXPECT_GE(fitPasses, 1);
    EXPECT_GE(located, 10);
}

// A window manager that keeps the browser's size is asked to fit it on every pass; a request
// that changed nothing moved no page, and the game is found all the same.
TEST_F(BrowserGameTest, AFittingTheWindowManagerRefusesDoesNotStopTheLocating) {
    struct FixedSize : HookedWindows {
        using HookedWindows::HookedWindows;
        void ResizeKeepingPosition(WindowHandle, int, int) override {}
    } fixedSize{sim_.platform.windows};
    Platform platform{fixedSize, sim_.platform.screen, sim_.platform.input, sim_.platform.clock};
    GameScreen screen(platform);
    sim_.desktop.SetForeground(browser_.Handle());
    int located = 0;
    for (int pass = 0; pass < 40; ++pass) {
        located += screen.LocateGame() ? 1 : 0;
        sim_.clock.Advance(500);
    }
    EXPECT_TRUE(Locator().siteMarkerFound);
    EXPECT_GE(located, 10);
}

}  // namespace
