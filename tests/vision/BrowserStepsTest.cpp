#include "vision/BrowserSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "vision/LocatorState.h"

namespace {

const std::vector<KeyRecord> kControlZero = {
    {kVirtualControl, 0}, {kVirtualKey0, 0}, {kVirtualKey0, kKeyUp}, {kVirtualControl, kKeyUp}};

class BrowserStepsTest : public testing::Test {
  protected:
    void SetUp() override { ResetLocator(); }
    void TearDown() override { ResetLocator(); }

    SimSystem sim_;
};

TEST_F(BrowserStepsTest, ZoomResetGoesOnlyToBrowsers) {
    struct Case {
        const char* className;
        const char* childTitle;  // a descendant's title, or null for none
        bool browser;
    };
    const Case cases[] = {
        {"Chrome_WidgetWin_1", nullptr, true},
        {"MozillaWindowClass", nullptr, true},
        {"IEFrame", nullptr, true},
        {"Chromium", nullptr, true},
        {"Google-chrome", nullptr, true},
        {"Brave-browser", nullptr, true},
        {"Firefox", nullptr, true},
        {"Editor", nullptr, false},
        {"ApplicationFrameWindow", "Start - Microsoft Edge", true},
        {"ApplicationFrameWindow", "Calculator", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        SimSystem sim;
        const WindowHandle window = sim.desktop.Add(
            std::make_unique<SimWindow>(c.className, "Page", ScreenRect{0, 0, 800, 600}, 0));
        if (c.childTitle != nullptr) {
            sim.desktop.Add(
                std::make_unique<SimWindow>("Content", c.childTitle, ScreenRect{0, 0, 10, 10}, 0),
                window);
        }
        Locator().pendingZoomReset = true;
        ResetBrowserZoom(sim.platform, window);
        EXPECT_FALSE(Locator().pendingZoomReset);
        EXPECT_EQ(sim.input.KeyRecords(), c.browser ? kControlZero : std::vector<KeyRecord>{});
    }
}

// The class part of WM_CLASS as the browsers people use set it, whatever the case and release
// channel; the Chromium family can have its page fitted.
TEST(BrowserClassTest, BrowsersAreKnownByTheirWmClass) {
    struct Case {
        const char* className;
        bool browser;
        bool chromium;
    };
    const Case cases[] = {
        {"firefox", true, false},
        {"Firefox", true, false},
        {"firefox-esr", true, false},
        {"Chromium", true, true},
        {"chromium", true, true},
        {"Chromium-browser", true, true},
        {"Google-chrome", true, true},
        {"Google-chrome-beta", true, true},
        {"Brave-browser", true, true},
        {"Vivaldi-stable", true, true},
        {"Opera", true, true},
        {"Microsoft-edge", true, true},
        {"Microsoft-edge-dev", true, true},
        {"MozillaWindowClass", true, false},
        {"Chrome_WidgetWin_1", true, true},
        {"Thunderbird", false, false},
        {"Operator", false, false},
        {"firefoxish", false, false},
        {"Gnome-terminal", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(IsBrowserClass(c.className), c.browser);
        EXPECT_EQ(IsChromiumClass(c.className), c.chromium);
    }
}

// The browser is resized so that its page area becomes 848 x 600; a change of height adds five
// pixels to the exact width, which the next pass takes off again.
TEST_F(BrowserStepsTest, FitsThePageAreaTo848By600) {
    struct Case {
        int pageWidth;
        int pageHeight;
        int fittedWidth;
        int fittedHeight;
    };
    const Case cases[] = {
        {848, 600, 848, 600},
        {848, 599, 853, 600},
        {847, 600, 848, 600},
        {900, 700, 853, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageWidth << " x " << c.pageHeight);
        SimSystem sim;
        const int border = SimBrowser::kBorder;
        const ScreenRect outer{50, 40, 50 + c.pageWidth + 2 * border,
                               40 + c.pageHeight + SimBrowser::kToolbarHeight + border};
        SimBrowser& browser = SimBrowser::Open(sim.desktop, outer, 1, 100);
        FitBrowserContent(sim.platform, browser.Handle(), outer, {820, 140});

        ScreenRect page;
        ScreenRect fitted;
        ASSERT_TRUE(sim.desktop.OuterRect(browser.PageArea(), &page));
        ASSERT_TRUE(sim.desktop.OuterRect(browser.Handle(), &fitted));
        EXPECT_EQ(page.width(), c.fittedWidth);
        EXPECT_EQ(page.height(), c.fittedHeight);
        EXPECT_EQ(fitted.left, outer.left);
        EXPECT_EQ(fitted.top, outer.top);
    }
}

TEST_F(BrowserStepsTest, FitsAnEdgeContentWindowBelowTheSiteMarker) {
    const ScreenRect outer{100, 50, 1000, 800};
    const WindowHandle frame =
        sim_.desktop.Add(std::make_unique<SimWindow>("ApplicationFrameWindow", "Page", outer, 0));
    sim_.desktop.Add(
        std::make_unique<SimWindow>("Title", "Page - Microsoft Edge", ScreenRect{0, 0, 900, 30}, 0),
        frame);
    sim_.desktop.Add(std::make_unique<SimWindow>("Windows.UI.Core.CoreWindow", "Page",
                                                 ScreenRect{8, 100, 892, 742}, 0),
                     frame);
    // The marker is 140 - 100 = 40 below the content's top, so the content needs 560 rows.
    FitBrowserContent(sim_.platform, frame, outer, {820, 140});
    ScreenRect fitted;
    ASSERT_TRUE(sim_.desktop.OuterRect(frame, &fitted));
    EXPECT_EQ(fitted, (ScreenRect{100, 50, 100 + 16 + 848 + 5, 50 + 108 + 560}));
}

TEST_F(BrowserStepsTest, OtherWindowsAndBrowsersWithoutAPageAreaKeepTheirSize) {
    for (const char* className : {"MozillaWindowClass", "Chromium"}) {
        SCOPED_TRACE(className);
        SimSystem sim;
        const ScreenRect outer{0, 0, 700, 500};
        const WindowHandle window =
            sim.desktop.Add(std::make_unique<SimWindow>(className, "Page", outer, 0));
        FitBrowserContent(sim.platform, window, outer, {650, 100});
        ScreenRect after;
        ASSERT_TRUE(sim.desktop.OuterRect(window, &after));
        EXPECT_EQ(after, outer);
    }
}

}  // namespace
