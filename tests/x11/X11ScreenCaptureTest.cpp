#include <gtest/gtest.h>

#include "practice/PracticeRenderer.h"
#include "tests/x11/CaptureMethodTest.h"
#include "tests/x11/PixelDifference.h"

namespace {

constexpr std::uint32_t kSeed = 7;

PixelBuffer Page() {
    return practice::RenderPage(practice::PracticeGame(kSeed));
}

class X11ScreenCaptureTest : public CaptureMethodTest {
  protected:
    ScreenCapture& screen() { return opened().screen; }
};

TEST_P(X11ScreenCaptureTest, CapturesWhatTheWindowDrewPixelForPixel) {
    TestWindow* window = desktop().StartWindow(TestWindowOptions().Seed(kSeed).At(200, 150));
    ASSERT_NE(window, nullptr);
    const PixelBuffer page = Page();
    const ScreenRect client = desktop().ClientRect(window->window());
    const ScreenRect game{client.left + practice::kGameInPage.x,
                          client.top + practice::kGameInPage.y,
                          client.left + practice::kGameInPage.x + practice::kGameWidth,
                          client.top + practice::kGameInPage.y + practice::kGameHeight};

    EXPECT_EQ(screen().BitsPerPixel(), 24);
    EXPECT_EQ(screen().ScreenWidth(), 1280);
    EXPECT_EQ(screen().ScreenHeight(), 1024);

    // One buffer through a small, a larger and again the small size, as the reader uses it:
    // the shared segment has to grow in between.
    PixelBuffer picture;
    ASSERT_TRUE(screen().Capture(game, picture));
    EXPECT_EQ(FirstDifference(picture, page, practice::kGameInPage.x, practice::kGameInPage.y), "");
    ASSERT_TRUE(screen().Capture(client, picture));
    EXPECT_EQ(picture.width, 848);
    EXPECT_EQ(picture.height, 600);
    EXPECT_EQ(FirstDifference(picture, page), "");
    const std::uint32_t* memory = picture.pixels.data();
    ASSERT_TRUE(screen().Capture(client, picture));
    EXPECT_EQ(picture.pixels.data(), memory) << "a buffer of the right size is reused";
    ASSERT_TRUE(screen().Capture(game, picture));
    EXPECT_EQ(FirstDifference(picture, page, practice::kGameInPage.x, practice::kGameInPage.y), "");
}

TEST_P(X11ScreenCaptureTest, PartsOffTheScreenAreBlack) {
    const int width = 1280;
    const int height = 1024;
    // Undecorated windows in two corners of the screen, so the page meets the screen's edges.
    TestWindow* topLeft =
        desktop().StartWindow(TestWindowOptions().Seed(kSeed).At(0, 0).Undecorated());
    TestWindow* bottomRight = desktop().StartWindow(
        TestWindowOptions().Seed(kSeed).At(width - 848, height - 600).Undecorated());
    ASSERT_TRUE(topLeft && bottomRight);
    ASSERT_EQ(desktop().ClientRect(topLeft->window()), (ScreenRect{0, 0, 848, 600}));
    ASSERT_EQ(desktop().ClientRect(bottomRight->window()),
              (ScreenRect{width - 848, height - 600, width, height}));
    const PixelBuffer page = Page();

    const struct {
        ScreenRect rect;
        int pageLeft;  // where the screen's page starts, in screen coordinates
        int pageTop;
    } cases[] = {
        {{-30, -20, 70, 60}, 0, 0},
        {{width - 50, height - 40, width + 25, height + 30}, width - 848, height - 600},
        {{-10, 500, 5, 520}, 0, 0},
    };
    for (const auto& row : cases) {
        const ScreenRect& rect = row.rect;
        // Stale pixels of the right size must not survive in the parts off the screen.
        PixelBuffer picture(rect.width(), rect.height());
        std::fill(picture.pixels.begin(), picture.pixels.end(), 0x123456);
        ASSERT_TRUE(screen().Capture(rect, picture));
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const int screenX = rect.left + x;
                const int screenY = rect.top + y;
                const bool onScreen =
                    screenX >= 0 && screenY >= 0 && screenX < width && screenY < height;
                const std::uint32_t expected =
                    onScreen ? page.at(screenX - row.pageLeft, screenY - row.pageTop) : 0;
                ASSERT_EQ(picture.at(x, y), expected)
                    << "pixel " << screenX << ", " << screenY << " of rectangle " << rect.left
                    << ", " << rect.top;
            }
        }
    }

    PixelBuffer picture;
    ASSERT_TRUE(screen().Capture({width + 10, 0, width + 20, 10}, picture));
    EXPECT_EQ(picture.pixels, std::vector<std::uint32_t>(100, 0)) << "wholly off the screen";
    EXPECT_FALSE(screen().Capture({10, 10, 10, 20}, picture)) << "an empty rectangle";
}

INSTANTIATE_TEST_SUITE_P(Methods, X11ScreenCaptureTest,
                         testing::Values(CaptureMethod::SharedMemory, CaptureMethod::PlainRequests),
                         CaptureMethodName);

}  // namespace
