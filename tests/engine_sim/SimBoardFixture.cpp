#include "tests/engine_sim/SimBoardFixture.h"

#include "tests/engine_sim/PracticeDriver.h"
#include "vision/CaptureScreen.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

constexpr int kLocatingPasses = 8;

}  // namespace

void SimBoardFixture::SetUp() {
    ResetLocator();
    sim_.desktop.SetForeground(browser_.Handle());
    ASSERT_TRUE(Locate());
}

void SimBoardFixture::TearDown() {
    board_.StopWorker(false);
    ResetLocator();
    SetSnapshot({});
}

bool SimBoardFixture::Locate() {
    board_.EnsureGameWindow();
    for (int pass = 0; pass < kLocatingPasses; ++pass) {
        if (board_.screen.LocateGame()) {
            return true;
        }
    }
    return false;
}

CExtBitmap SimBoardFixture::CaptureGame() {
    EXPECT_TRUE(Locate());
    ScreenRect rect;
    board_.GetGameRect(&rect);
    CExtBitmap capture;
    int bitsPerPixel = 0;
    EXPECT_TRUE(CaptureScreen(sim_.platform, rect, capture, bitsPerPixel));
    return capture;
}

void SimBoardFixture::NextScreen() {
    NextGameScreen(game_, sim_.clock);
}

void SimBoardFixture::ShowScreen(practice::Screen screen) {
    ShowGameScreen(game_, sim_.clock, screen);
}

CursorPoint SimBoardFixture::PageToScreen(practice::Point page) const {
    ScreenRect area;
    sim_.desktop.OuterRect(browser_.PageArea(), &area);
    return {area.left + page.x, area.top + page.y};
}
