#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine_sim/HookedWindows.h"
#include "tests/engine_sim/SimBoardFixture.h"
#include "vision/CaptureScreen.h"

namespace {

using practice::Screen;

// What happens to the game window right before the program clicks it.
// The last three leave the window where it is and move the page inside it: an information bar
// opens above the page (by many pixels, or by one), or a zoom change takes effect.
enum class Change { kNothing, kClosed, kCovered, kMoved, kPageShifted, kPageNudged, kPageZoomed };

const char* Name(Change change) {
    switch (change) {
        case Change::kNothing:
            return "nothing";
        case Change::kClosed:
            return "closed";
        case Change::kCovered:
            return "covered";
        case Change::kMoved:
            return "moved";
        case Change::kPageShifted:
            return "pageShifted";
        case Change::kPageNudged:
            return "pageNudged";
        case Change::kPageZoomed:
            return "pageZoomed";
    }
    return "";
}

bool MovesThePage(Change change) {
    return change == Change::kPageShifted || change == Change::kPageNudged ||
           change == Change::kPageZoomed;
}

// A board on the simulated desktop whose window system lets the test change the game window
// inside the raise before a move, or between the capture and the click on a screen.
class ClickSafetyTest : public SimBoardFixture {
  protected:
    void SetUp() override {
        SimBoardFixture::SetUp();
        ASSERT_TRUE(LocateWith(board_));
        hookedBoard_.EnsureGameWindow();
        for (int pass = 0; pass < 8 && !hookedBoard_.screen.LocateGame(); ++pass) {
        }
        ASSERT_NE(hookedBoard_.screen.GetOrigin(), Point{});
        sim_.input.ClearRecords();
    }

    static bool LocateWith(CTavrelBoard& board) {
        board.EnsureGameWindow();
        for (int pass = 0; pass < 8; ++pass) {
            if (board.screen.LocateGame()) {
                return true;
            }
        }
        return false;
    }

    void Apply(Change change) {
        switch (change) {
            case Change::kNothing:
                break;
            case Change::kClosed:
                sim_.desktop.Close(browser_.Handle());
                break;
            case Change::kCovered:
                sim_.desktop.Add(std::make_unique<SimWindow>(
                    "Editor", "Notes", ScreenRect{0, 0, 1280, 1024}, 0xF0F0F0));
                break;
            case Change::kMoved: {
                ScreenRect outer;
                sim_.desktop.OuterRect(browser_.Handle(), &outer);
                sim_.desktop.MoveTo(browser_.Handle(), outer.left + 200, outer.top + 100);
                break;
            }
            case Change::kPageShifted:
                browser_.SetInfoBarHeight(40);
                break;
            case Change::kPageNudged:
                browser_.SetInfoBarHeight(1);
                break;
            case Change::kPageZoomed:
                browser_.SetPageZoomPercent(110);
                break;
        }
    }

    int ButtonRecords() const {
        int count = 0;
        for (const MouseRecord& record : sim_.input.MouseRecords()) {
            count += (record.flags & ~(kMouseMove | kMouseAbsolute)) != 0 ? 1 : 0;
        }
        return count;
    }

    HookedWindows hooked_{sim_.platform.windows};
    Platform hookedPlatform_{hooked_, sim_.platform.screen, sim_.platform.input,
                             sim_.platform.clock};
    CTavrelBoard hookedBoard_{hookedPlatform_};
};

struct MoveCase {
    Change change;
    bool played;
    bool windowKept;
};

class MoveClickSafety : public ClickSafetyTest, public testing::WithParamInterface<MoveCase> {};

// The move: a window closed inside the raise is the game gone (no click, the window forgotten,
// the move not made); a covered one is not clicked; a moved one is clicked where it is now. A
// page that moved inside the window is not clicked, and the game is located anew.
TEST_P(MoveClickSafety, TheMoveIsClickedOnlyOnTheGameWhereItIsNow) {
    const MoveCase c = GetParam();
    hooked_.onRaise = [&] { Apply(c.change); };
    hookedBoard_.playing = true;
    const int picks = game_.Rules().State().picks;

    EXPECT_EQ(hookedBoard_.PlayBestMove(true), c.played);
    EXPECT_EQ(ButtonRecords(), c.played ? 2 : 0);
    EXPECT_EQ(hookedBoard_.gameWindow != kNoWindow, c.windowKept);
    // A closed window took its game with it.
    if (c.change != Change::kClosed) {
        EXPECT_EQ(game_.Rules().State().picks, picks + (c.played ? 1 : 0));
    }
    if (MovesThePage(c.change)) {
        EXPECT_EQ(hookedBoard_.screen.GetOrigin(), Point{});
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, MoveClickSafety,
                         testing::Values(MoveCase{Change::kNothing, true, true},
                                         MoveCase{Change::kClosed, false, false},
                                         MoveCase{Change::kCovered, false, true},
                                         MoveCase{Change::kMoved, true, true},
                                         MoveCase{Change::kPageShifted, false, true},
                                         MoveCase{Change::kPageNudged, false, true},
                                         MoveCase{Change::kPageZoomed, false, true}),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             return std::string(Name(info.param.change));
                         });

struct ButtonCase {
    Screen screen;
    Change change;
    bool pressed;
};

class ScreenButtonSafety : public ClickSafetyTest,
                           public testing::WithParamInterface<ButtonCase> {};

// The screens' buttons: the play-again button and the score panel's button, with the window
// changed between the capture and the click.
TEST_P(ScreenButtonSafety, ScreenButtonsAreClickedOnlyOnTheGame) {
    const ButtonCase c = GetParam();
    ShowScreen(c.screen);
    ASSERT_TRUE(LocateWith(hookedBoard_));
    ScreenRect rect;
    ASSERT_TRUE(hookedBoard_.GetGameRect(&rect));
    CExtBitmap capture;
    int bitsPerPixel = 0;
    ASSERT_TRUE(CaptureScreen(hookedPlatform_, rect, capture, bitsPerPixel));
    hookedBoard_.playing = true;
    hookedBoard_.autoPlay = 1;
    sim_.input.ClearRecords();
    Apply(c.change);

    EXPECT_TRUE(hookedBoard_.CheckGameScreen(capture));
    EXPECT_EQ(ButtonRecords(), c.pressed ? 2 : 0);
    if (c.change != Change::kClosed) {
        EXPECT_EQ(game_.CurrentScreen() != c.screen, c.pressed);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ScreenButtonSafety,
                         testing::Values(ButtonCase{Screen::PlayAgain, Change::kNothing, true},
                                         ButtonCase{Screen::PlayAgain, Change::kClosed, false},
                                         ButtonCase{Screen::PlayAgain, Change::kCovered, false},
                                         ButtonCase{Screen::ScorePanel, Change::kNothing, true},
                                         ButtonCase{Screen::ScorePanel, Change::kClosed, false},
                                         ButtonCase{Screen::ScorePanel, Change::kCovered, false}),
                         [](const testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.screen == Screen::PlayAgain
                                                    ? "PlayAgain"
                                                    : "ScorePanel") +
                                    "_" + Name(info.param.change);
                         });

// A window that cannot be measured has no game rectangle, and the board forgets it.
TEST_F(ClickSafetyTest, AGoneWindowHasNoGameRectangle) {
    Apply(Change::kClosed);
    ScreenRect rect{1, 2, 3, 4};
    EXPECT_FALSE(hookedBoard_.GetGameRect(&rect));
    EXPECT_EQ(rect, ScreenRect{});
    EXPECT_EQ(hookedBoard_.gameWindow, kNoWindow);
    EXPECT_FALSE(hookedBoard_.RefreshBoard());
    EXPECT_EQ(ButtonRecords(), 0);
}

}  // namespace
