#include <gtest/gtest.h>

#include <string>

#include "engine/CTavrelBoard.h"
#include "platform/x11/ReplyCounts.h"
#include "tests/x11/FreshLocatorTest.h"
#include "vision/LocatorState.h"

namespace {

// A hint-mode tick while the game is tracked waits for the server's reply at most this often:
// the pointer's state, the window stack (a board another window covers is not read) and the
// capture. The window's place is known from the server's notifications while it stays where it
// is.
constexpr std::uint64_t kMostRepliesPerTick = 3;
constexpr int kLocatingPasses = 20;

std::string Describe(const ReplyCounts& replies) {
    std::string text;
    for (int kind = 0; kind < static_cast<int>(ReplyKind::kCount); ++kind) {
        if (replies.byKind[kind] != 0) {
            text += std::string(ReplyKindName(static_cast<ReplyKind>(kind))) + " " +
                    std::to_string(replies.byKind[kind]) + "; ";
        }
    }
    return text;
}

class X11RefreshTest : public FreshLocatorTest {
  protected:
    // One tick of the hint mode; the replies it waited for, with a failure recorded when it did
    // not read a playing board with a move on it while tracking the game.
    ReplyCounts Tick(CTavrelBoard& board) {
        const ReplyCounts before = CountedReplies();
        board.playing = false;
        const bool refreshed = board.PlayBestMove(true);
        const ReplyCounts replies = CountedReplies().Since(before);
        EXPECT_TRUE(refreshed && board.boardVisible && !board.moves.empty());
        EXPECT_TRUE(Locator().calibrated);
        return replies;
    }
};

// Each case changes the desktop before the ticks counted; the first tick after a change may
// read the window afresh, the ones after it may not.
TEST_F(X11RefreshTest, TrackingTicksWaitForFewReplies) {
    struct Case {
        const char* name;
        int moveBy;
    };
    const Case cases[] = {{"steady", 0}, {"after the window moved", 37}};
    TestWindow* window = desktop().StartWindow(TestWindowOptions().At(60, 40));
    ASSERT_NE(window, nullptr);
    CTavrelBoard board(platform());
    ASSERT_TRUE(board.EnsureGameWindow());
    for (int pass = 0; pass < kLocatingPasses && !Locator().calibrated; ++pass) {
        board.screen.LocateGame();
    }
    ASSERT_TRUE(Locator().calibrated);
    const Point origin = board.screen.GetOrigin();

    for (const Case& c : cases) {
        if (c.moveBy != 0) {
            ScreenRect before;
            ASSERT_TRUE(platform().windows.OuterRect(window->window(), &before));
            desktop().Move(window->window(), before.left + c.moveBy, before.top + c.moveBy);
            ASSERT_TRUE(WaitUntil([&] {
                ScreenRect now;
                return platform().windows.OuterRect(window->window(), &now) &&
                       now.left != before.left && now.width() == before.width();
            })) << c.name;
        }
        Tick(board);
        for (int tick = 0; tick < 3; ++tick) {
            const ReplyCounts replies = Tick(board);
            EXPECT_LE(replies.Total(), kMostRepliesPerTick) << c.name << ": " << Describe(replies);
        }
        EXPECT_EQ(board.screen.GetOrigin(), origin) << c.name;
    }
}

}  // namespace
