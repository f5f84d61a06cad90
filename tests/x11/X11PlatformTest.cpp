#include <gtest/gtest.h>

#include "practice/PracticeRenderer.h"
#include "tests/x11/PixelDifference.h"
#include "tests/x11/X11Desktop.h"

namespace {

TEST(X11PlatformTest, ReportsADisplayThatIsNotThere) {
    // Servers of these tests take the lowest free numbers; this one is never taken.
    const std::string name = ":65000";
    std::string error;

    EXPECT_EQ(X11Platform::Open({name, CaptureMethod::SharedMemory}, &error), nullptr);
    EXPECT_NE(error.find("Cannot open the X display \"" + name + "\""), std::string::npos) << error;
}

TEST(X11PlatformTest, RefusesADisplayWithoutXTest) {
    std::string error;
    auto server = XvfbServer::Start(XvfbOptions().Without("XTEST").WithoutWindowManager(), &error);
    ASSERT_NE(server, nullptr) << error;

    EXPECT_EQ(X11Platform::Open({server->display(), CaptureMethod::SharedMemory}, &error), nullptr);
    EXPECT_NE(error.find("XTest"), std::string::npos) << error;
}

// A bare server: no window manager and no MIT-SHM, so every fallback is taken.
TEST(X11PlatformTest, WorksWithoutWindowManagerOrSharedMemory) {
    std::string error;
    auto desktop =
        X11Desktop::Start(XvfbOptions().Without("MIT-SHM").WithoutWindowManager(), &error);
    ASSERT_NE(desktop, nullptr) << error;
    EXPECT_EQ(desktop->x11().captureMethod(), CaptureMethod::PlainRequests);
    TestWindow* back = desktop->StartWindow(TestWindowOptions().Seed(3).At(40, 30));
    TestWindow* front = desktop->StartWindow(TestWindowOptions().Seed(4).At(300, 200));
    ASSERT_TRUE(back && front);
    WindowSystem& windows = desktop->platform().windows;

    EXPECT_EQ(windows.TopLevelWindows(),
              (std::vector<WindowHandle>{front->window(), back->window()}));
    ScreenRect outer;
    ASSERT_TRUE(windows.OuterRect(back->window(), &outer));
    EXPECT_EQ(outer, (ScreenRect{40, 30, 40 + 848, 30 + 600})) << "no frame to add";
    EXPECT_EQ(windows.WindowAt(50, 40), back->window());
    EXPECT_EQ(windows.WindowAt(400, 300), front->window());

    windows.BringToTop(back->window());
    EXPECT_EQ(windows.TopLevelWindows().front(), back->window());
    windows.SetForeground(front->window());
    EXPECT_EQ(windows.TopLevelWindows().front(), front->window());
    EXPECT_EQ(windows.ForegroundWindow(), front->window());

    // The back window's visible corner, captured without shared memory.
    PixelBuffer picture;
    ASSERT_TRUE(desktop->platform().screen.Capture({40, 30, 300, 200}, picture));
    EXPECT_EQ(FirstDifference(picture, practice::RenderPage(practice::PracticeGame(3))), "");
}

}  // namespace
