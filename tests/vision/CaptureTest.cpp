#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "imaging/CExtBitmap.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "vision/CaptureScreen.h"
#include "vision/CaptureWindow.h"
#include "vision/MouseInput.h"
#include "vision/Snapshot.h"

namespace {

class CaptureTest : public testing::Test {
  protected:
    void TearDown() override { SetSnapshot({}); }

    SimSystem sim_{SimScreenConfig{1024, 768, 32}};
    SimBrowser& browser_ = SimBrowser::Open(sim_.desktop, {30, 20, 886, 711}, 3, 100);
};

// The snapshot covers the window and the column and row just past it.
TEST_F(CaptureTest, WindowCaptureEqualsTheComposedScreen) {
    sim_.desktop.Add(
        std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{800, 600, 1000, 760}, 0x123456));
    ASSERT_TRUE(CaptureWindow(sim_.platform, browser_.Handle()));
    const PixelBuffer& snapshot = Snapshot();
    ASSERT_EQ(snapshot.width, 857);
    ASSERT_EQ(snapshot.height, 692);
    const PixelBuffer& frame = sim_.screen.Frame();
    for (int y = 0; y < snapshot.height; ++y) {
        for (int x = 0; x < snapshot.width; ++x) {
            ASSERT_EQ(snapshot.at(x, y), frame.at(30 + x, 20 + y)) << x << ", " << y;
        }
    }

    const std::uint32_t* memory = snapshot.pixels.data();
    ASSERT_TRUE(CaptureWindow(sim_.platform, browser_.Handle()));
    EXPECT_EQ(Snapshot().pixels.data(), memory);
}

// A window far larger than the screen is captured only as far as the screen reaches, from its
// part the screen shows: never more pixels than the screen has.
TEST_F(CaptureTest, AWindowLargerThanTheScreenIsCutToIt) {
    struct Case {
        ScreenRect outer;
        int width;
        int height;
    };
    const Case cases[] = {
        {{0, 0, 32000, 32000}, 1024, 768},
        {{100, 50, 12100, 12050}, 924, 718},
        {{-500, -300, 31500, 31700}, 1024, 768},
        {{1000, 700, 1200, 900}, 24, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.left << ", " << c.outer.top);
        const WindowHandle window =
            sim_.desktop.Add(std::make_unique<SimWindow>("Huge", "Huge", c.outer, 0x123456));
        ASSERT_TRUE(CaptureWindow(sim_.platform, window));
        EXPECT_EQ(Snapshot().width, c.width);
        EXPECT_EQ(Snapshot().height, c.height);
        // The picture starts where the screen starts showing the window.
        const Point origin = SnapshotOrigin();
        EXPECT_EQ(c.outer.left + origin.x, std::max(c.outer.left, 0));
        EXPECT_EQ(c.outer.top + origin.y, std::max(c.outer.top, 0));
        EXPECT_EQ(Snapshot().at(c.width - 1, c.height - 1),
                  sim_.screen.Frame().at(c.outer.left + origin.x + c.width - 1,
                                         c.outer.top + origin.y + c.height - 1));
        CExtBitmap bitmap;
        int bitsPerPixel = 0;
        ASSERT_TRUE(CaptureScreen(sim_.platform, c.outer, bitmap, bitsPerPixel));
        EXPECT_LE(bitmap.GetSize().width, 1024);
        EXPECT_LE(bitmap.GetSize().height, 768);
        sim_.desktop.Close(window);
    }
}

// A screen that grows while the program runs: a window beyond the old edge is captured, and the
// cursor reaches it, at the new size.
TEST_F(CaptureTest, ANewScreenSizeIsFollowed) {
    const WindowHandle window = sim_.desktop.Add(
        std::make_unique<SimWindow>("Tool", "Tool", ScreenRect{1100, 100, 1300, 300}, 0x123456));
    EXPECT_FALSE(CaptureWindow(sim_.platform, window));
    sim_.screen.Resize(1920, 1080);
    ASSERT_TRUE(CaptureWindow(sim_.platform, window));
    EXPECT_EQ(Snapshot().width, 201);
    EXPECT_EQ(Snapshot().height, 201);
    EXPECT_EQ(Snapshot().at(100, 100), sim_.screen.Frame().at(1200, 200));
    for (const CursorPoint target : {CursorPoint{1500, 900}, CursorPoint{1919, 1079}}) {
        MoveCursor(sim_.platform, target.x, target.y);
        EXPECT_EQ(sim_.input.CursorPosition(), target);
    }
}

TEST_F(CaptureTest, WindowCaptureOfAClosedWindowFails) {
    const WindowHandle gone = browser_.Handle();
    sim_.desktop.Close(gone);
    EXPECT_FALSE(CaptureWindow(sim_.platform, gone));
    EXPECT_TRUE(Snapshot().empty());
}

TEST_F(CaptureTest, ScreenCaptureStartsOnTheScreen) {
    CExtBitmap bitmap;
    int bitsPerPixel = 0;
    ASSERT_TRUE(CaptureScreen(sim_.platform, {-10, 25, 40, 45}, bitmap, bitsPerPixel));
    EXPECT_EQ(bitsPerPixel, 32);
    ASSERT_EQ(bitmap.GetSize().width, 40);
    ASSERT_EQ(bitmap.GetSize().height, 20);
    const PixelBuffer& frame = sim_.screen.Frame();
    // CExtBitmap gives colours as 0x00BBGGRR; the frame holds 0x00RRGGBB.
    const auto rgb = [](std::uint32_t p) {
        return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    };
    EXPECT_EQ(bitmap.PixelAt(0, 0), rgb(frame.at(0, 25)));
    EXPECT_EQ(bitmap.PixelAt(35, 10), rgb(frame.at(35, 35)));

    for (const ScreenRect empty : {ScreenRect{5, 5, 5, 10}, ScreenRect{-20, 0, -5, 10}}) {
        EXPECT_FALSE(CaptureScreen(sim_.platform, empty, bitmap, bitsPerPixel));
    }
}

}  // namespace
