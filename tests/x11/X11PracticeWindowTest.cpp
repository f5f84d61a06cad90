#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "practice/PracticeRenderer.h"
#include "tests/x11/PixelDifference.h"
#include "tests/x11/X11DesktopTest.h"
#include "vision/MouseInput.h"

namespace {

constexpr std::uint32_t kSeed = 31;

// The practice game played in its own window on a real X server, as a person plays it: the
// window shows the game as it stands, takes the picks and Control+0, and reports its record.
class X11PracticeWindowTest : public X11DesktopTest {
  protected:
    // Empty once the window's client area shows `game`'s page; otherwise the last difference.
    std::string WaitForPicture(unsigned long window, const practice::PracticeGame& game) {
        const PixelBuffer expected = practice::RenderPage(game);
        const ScreenRect client = desktop().ClientRect(window);
        PixelBuffer picture;
        std::string difference = "nothing captured";
        WaitUntil([&] {
            difference = platform().screen.Capture(client, picture)
                             ? FirstDifference(picture, expected)
                             : "the screen cannot be read";
            return difference.empty();
        });
        return difference;
    }

    // The next record the window reports, passing over the inputs it lists before it.
    std::string NextRecord(TestWindow& window) {
        for (;;) {
            const std::optional<std::string> line = window.NextEvent(5000);
            if (!line) {
                return "(no record)";
            }
            if (line->rfind("record ", 0) == 0) {
                return line->substr(7);
            }
        }
    }
};

TEST_F(X11PracticeWindowTest, APersonPlaysAWholeGameAndTheWindowReportsItsRecord) {
    TestWindow* window =
        desktop().StartWindow(TestWindowOptions().Playing().Zoom(125).Seed(kSeed).At(30, 20));
    ASSERT_NE(window, nullptr);
    practice::PracticeGame mirror(kSeed);
    mirror.SetZoomPercent(125);
    ASSERT_EQ(WaitForPicture(window->window(), mirror), "");

    // Control+0 brings the page to 100 %.
    ASSERT_TRUE(MakeForeground(*window));
    SendControlZero();
    ASSERT_EQ(window->NextEvent(3000), "key 0 control");
    mirror.ResetZoom();
    ASSERT_EQ(WaitForPicture(window->window(), mirror), "");

    // A primary click on the board and a secondary one off it change nothing; picks do.
    const ScreenRect client = desktop().ClientRect(window->window());
    const auto press = [&](practice::Point page, bool secondary) {
        MoveCursor(platform(), client.left + page.x, client.top + page.y);
        if (secondary) {
            SecondaryDown(platform());
            SecondaryUp(platform());
            mirror.SecondaryClick(page);
        } else {
            PrimaryClick(platform());
            mirror.PrimaryClick(page);
        }
        const std::string expected = "press " + std::to_string(page.x) + " " +
                                     std::to_string(page.y) + (secondary ? " 3" : " 1");
        ASSERT_EQ(window->NextEvent(3000), expected);
    };
    const auto firstLegal = [&] {
        const practice::RowCol square = mirror.Rules().LegalPicks().front();
        const practice::Point top = practice::SquareTop(square.row, square.col);
        return practice::Point{practice::kGameInPage.x + top.x,
                               practice::kGameInPage.y + top.y + practice::kSquareHalfHeight};
    };
    ASSERT_NO_FATAL_FAILURE(press(firstLegal(), false));
    ASSERT_NO_FATAL_FAILURE(press({20, 300}, true));
    ASSERT_NO_FATAL_FAILURE(press(firstLegal(), true));
    ASSERT_EQ(WaitForPicture(window->window(), mirror), "");
    while (mirror.Results().empty()) {
        ASSERT_NO_FATAL_FAILURE(press(firstLegal(), true));
    }
    const std::string record = NextRecord(*window);
    EXPECT_NE(record.find("\"games\":1,\"results\":[" + std::to_string(mirror.Results()[0]) +
                          "],\"best\":" + std::to_string(mirror.Results()[0])),
              std::string::npos)
        << record;
    EXPECT_NE(record.find("\"picks\":" + std::to_string(mirror.Rules().State().picks) +
                          ",\"refusedPicks\":1,\"buttonPresses\":0,\"missedPresses\":1"),
              std::string::npos)
        << record;
}

}  // namespace
