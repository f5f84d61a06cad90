#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Point.h"
#include "platform/x11/X11Platform.h"
#include "practice/PracticeRenderer.h"
#include "tools/WaitUntil.h"
#include "tools/page/PageServer.h"
#include "tools/x11/ChromiumProcess.h"
#include "tools/x11/PageOnScreen.h"
#include "tools/x11/XvfbServer.h"
#include "vision/MouseInput.h"

namespace {

constexpr std::uint32_t kSeed = 12;

// The practice page in Chromium on a private X server: the browser shows the game's frame
// pixel for pixel at 100 % zoom, and a click on the page reaches the game, whose next frame the
// browser then shows.
TEST(BrowserPageTest, ChromiumShowsTheFramePixelForPixelAndPassesPicksOn) {
    std::string error;
    auto server = XvfbServer::Start(XvfbOptions{}, &error);
    ASSERT_NE(server, nullptr) << error;
    PracticeSite site(kSeed, 100);
    PageServer page(site);
    const int port = page.Start(0, &error);
    ASSERT_GT(port, 0) << error;

    auto browser = ChromiumProcess::Start(server->display(),
                                          "http://127.0.0.1:" + std::to_string(port) + "/", &error);
    ASSERT_NE(browser, nullptr) << error;
    auto x11 = X11Platform::Open({server->display()}, &error);
    ASSERT_NE(x11, nullptr) << error;
    Platform& platform = x11->platform();

    practice::PracticeGame mirror(kSeed);
    const ScreenRect screen{0, 0, platform.screen.ScreenWidth(), 800};
    PixelBuffer picture;
    std::optional<::Point> origin;
    const bool shown = WaitUntil(
        [&] {
            origin = platform.screen.Capture(screen, picture)
                         ? FindPage(picture, practice::RenderPage(mirror))
                         : std::nullopt;
            return origin.has_value();
        },
        60000, 50);
    ASSERT_TRUE(shown) << "Chromium never showed the page pixel for pixel";

    const practice::RowCol square = mirror.Rules().LegalPicks().front();
    const practice::Point top = practice::SquareTop(square.row, square.col);
    const practice::Point click{practice::kGameInPage.x + top.x,
                                practice::kGameInPage.y + top.y + practice::kSquareHalfHeight};
    MoveCursor(platform, origin->x + click.x, origin->y + click.y);
    SecondaryDown(platform);
    SecondaryUp(platform);
    mirror.SecondaryClick(click);
    const PixelBuffer next = practice::RenderPage(mirror);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return platform.screen.Capture(screen, picture) && FindPage(picture, next) == origin;
        },
        10000, 50))
        << "the browser did not show the frame after the pick";
    const PracticeSite::Record record = site.Snapshot();
    EXPECT_EQ(record.picks, 1);
    EXPECT_EQ(record.refusedPicks, 0);

    browser->Stop();
    page.Stop();
}

}  // namespace
