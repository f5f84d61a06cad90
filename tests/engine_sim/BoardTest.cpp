#include <gtest/gtest.h>

#include "res/StringTable.h"
#include "tests/engine_sim/SimBoardFixture.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

namespace {

using BoardTest = SimBoardFixture;

// Until the game origin is known the game rectangle is the whole window; then it is the
// 510 x 440 pixels the game occupies on the page.
TEST_F(BoardTest, GameRectangleFollowsTheOrigin) {
    CTavrelBoard fresh(sim_.platform);
    fresh.gameWindow = browser_.Handle();
    ScreenRect rect;
    fresh.GetGameRect(&rect);
    ScreenRect outer;
    ASSERT_TRUE(sim_.desktop.OuterRect(browser_.Handle(), &outer));
    EXPECT_EQ(rect, outer);

    board_.GetGameRect(&rect);
    const CursorPoint corner = PageToScreen(practice::kGameInPage);
    EXPECT_EQ(rect, (ScreenRect{corner.x, corner.y, corner.x + 510, corner.y + 440}));
}

// A reading that cannot capture, or captures an 8-bit display, gives up on the game window and
// says why, as long as the window is still there.
TEST_F(BoardTest, ReadingGivesUpOnCapturesItCannotUse) {
    struct Case {
        int bitsPerPixel;
        ScreenRect rect;
        bool windowThere;
        int statusId;
    };
    const ScreenRect usable{100, 200, 610, 640};
    const ScreenRect empty{100, 200, 100, 640};
    const Case cases[] = {
        {24, empty, true, IDS_WAITING},
        {24, empty, false, IDS_GAME_NOT_FOUND},
        {8, usable, true, IDS_256_COLOURS},
        {8, usable, false, IDS_GAME_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitsPerPixel << " bits, window " << c.windowThere);
        SimSystem sim(SimScreenConfig{1280, 1024, c.bitsPerPixel});
        SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 896, 721}, 7, 100);
        CTavrelBoard board(sim.platform);
        board.gameWindow = browser.Handle();
        board.inputWindow = c.windowThere ? browser.Handle() : WindowHandle{0x7777};
        board.boardVisible = true;
        board.board.at(0, 0).kind = 6;

        EXPECT_TRUE(board.ReadBoard(c.rect));
        EXPECT_EQ(board.StatusText(), LoadString(c.statusId));
        EXPECT_FALSE(board.boardVisible);
        EXPECT_EQ(board.gameWindow, kNoWindow);
        EXPECT_EQ(board.board.at(0, 0).kind, 6);
    }
}

// The reading is put back to an empty board; whether the next tile showed a charged reactor is
// kept.
TEST_F(BoardTest, ResetBoardKeepsTheReactorFlag) {
    ASSERT_TRUE(board_.RefreshBoard());
    ASSERT_NE(board_.board, BoardState{});
    board_.board.reactorActive = true;
    board_.ResetBoard();
    BoardState expected;
    expected.reactorActive = true;
    EXPECT_EQ(board_.board, expected);
}

}  // namespace

namespace {

// On a 256-colour display the captures read black; the refresh says why before it looks for the
// game.
TEST(BoardColourDepthTest, A256ColourDisplayIsToldBeforeLocating) {
    for (int bitsPerPixel : {8, 24}) {
        SCOPED_TRACE(bitsPerPixel);
        ResetLocator();
        SimSystem sim(SimScreenConfig{1280, 1024, bitsPerPixel});
        SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 896, 721}, 7, 100);
        sim.desktop.SetForeground(browser.Handle());
        CTavrelBoard board(sim.platform);
        bool read = false;
        for (int pass = 0; pass < 8 && !read; ++pass) {
            board.EnsureGameWindow();
            read = board.RefreshBoard();
        }
        EXPECT_EQ(read, bitsPerPixel != 8);
        EXPECT_EQ(board.StatusText(),
                  LoadString(bitsPerPixel == 8 ? IDS_256_COLOURS : IDS_MONITORING));
        ResetLocator();
        SetSnapshot({});
    }
}

}  // namespace
