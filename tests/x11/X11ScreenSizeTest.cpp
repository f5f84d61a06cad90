#include <gtest/gtest.h>

#include "practice/PracticeRenderer.h"
#include "tests/x11/CaptureMethodTest.h"
#include "vision/MouseInput.h"

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 1024;

// The screen changes size while the platform is open, as when a monitor is plugged in or out;
// the screen gets its first size back after each test.
class X11ScreenSizeTest : public CaptureMethodTest {
  protected:
    void TearDown() override {
        if (desktop_) {
            EXPECT_TRUE(desktop().SetScreenSize(kStartWidth, kStartHeight));
        }
        CaptureMethodTest::TearDown();
    }
};

// Captures and the pointer follow every new size: smaller and then larger again. A capture
// across the new edges shows the window inside the screen and black outside it; the pointer
// reaches the new corners exactly, and a point off the new screen stops at its edge.
TEST_P(X11ScreenSizeTest, CapturesAndThePointerFollowTheScreensNewSize) {
    TestWindow* window =
        desktop().StartWindow(TestWindowOptions().Seed(kSeed).At(0, 0).Undecorated());
    ASSERT_NE(window, nullptr);
    const PixelBuffer page = practice::RenderPage(practice::PracticeGame(kSeed));

    const struct {
        int width;
        int height;
    } sizes[] = {{800, 600}, {640, 480}, {1024, 700}, {kStartWidth, kStartHeight}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        ASSERT_TRUE(desktop().SetScreenSize(size.width, size.height));
        ScreenCapture& screen = opened().screen;
        EXPECT_EQ(screen.ScreenWidth(), size.width);
        EXPECT_EQ(screen.ScreenHeight(), size.height);

        // The window's last columns and rows lie beyond the smaller screens' edges.
        const ScreenRect client = desktop().ClientRect(window->window());
        const ScreenRect rect{client.right - 60, client.bottom - 50, client.right + 20,
                              client.bottom + 20};
        PixelBuffer picture;
        ASSERT_TRUE(screen.Capture(rect, picture));
        ASSERT_EQ(picture.width, rect.width());
        ASSERT_EQ(picture.height, rect.height());
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const int screenX = rect.left + x;
                const int screenY = rect.top + y;
                const bool onScreen = screenX < size.width && screenY < size.height;
                const bool inWindow = screenX < client.right && screenY < client.bottom;
                if (onScreen && !inWindow) {
                    continue;  // the root window's own background
                }
                const std::uint32_t expected =
                    onScreen ? page.at(screenX - client.left, screenY - client.top) : 0;
                ASSERT_EQ(picture.at(x, y), expected) << "pixel " << screenX << ", " << screenY;
            }
        }

        const struct {
            int x;
            int y;
            CursorPoint expected;
        } points[] = {
            {size.width - 1, size.height - 1, {size.width - 1, size.height - 1}},
            {size.width / 2 + 3, size.height / 3 + 1, {size.width / 2 + 3, size.height / 3 + 1}},
            {0, size.height - 1, {0, size.height - 1}},
            {size.width + 150, size.height + 90, {size.width - 1, size.height - 1}},
        };
        for (const auto& point : points) {
            MoveCursor(opened(), point.x, point.y);
            const CursorPoint at = opened().input.CursorPosition();
            EXPECT_EQ(at.x, point.expected.x) << "to " << point.x << ", " << point.y;
            EXPECT_EQ(at.y, point.expected.y) << "to " << point.x << ", " << point.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, X11ScreenSizeTest,
                         testing::Values(CaptureMethod::SharedMemory, CaptureMethod::PlainRequests),
                         CaptureMethodName);

}  // namespace
