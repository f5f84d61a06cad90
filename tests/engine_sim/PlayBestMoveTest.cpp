#include <gtest/gtest.h>

#include <vector>

#include "engine/MoveSearch.h"
#include "practice/SquareHit.h"
#include "tests/engine_sim/SimBoardFixture.h"

namespace {

using PlayBestMoveTest = SimBoardFixture;

// Hints only: the reading is searched again and the hint recorded, but nothing is sent.
TEST_F(PlayBestMoveTest, TheHintIsRecordedWithoutInput) {
    ASSERT_TRUE(board_.RefreshBoard());
    int row = -1;
    int col = -1;
    ASSERT_TRUE(FindBestMove(board_.board, 1, &row, &col));
    board_.lastMoveTick = 7;
    sim_.input.ClearRecords();

    EXPECT_TRUE(board_.PlayBestMove(false));
    ASSERT_EQ(board_.moves.size(), 1U);
    const Move hint = board_.moves.front();
    const Move expected = MakeHintMove(row, col);
    EXPECT_EQ(
        (std::vector{hint.viewX, hint.viewY, hint.gameX, hint.gameY, hint.row, hint.col,
                     hint.value}),
        (std::vector{expected.viewX, expected.viewY, expected.gameX, expected.gameY, row, col, 1}));
    EXPECT_TRUE(sim_.input.MouseRecords().empty());
    EXPECT_EQ(board_.lastMoveTick, 7U);
    EXPECT_EQ(game_.Rules().State().picks, 0);
}

// Playing: the hint's square is picked with the secondary button, whichever physical button
// that is, and the cursor goes back to where the user left it.
TEST_F(PlayBestMoveTest, TheMoveIsClickedAndTheCursorPutBack) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        sim_.input.SetButtonsSwapped(swapped);
        const CursorPoint user{1100, 900};
        sim_.input.PlaceCursor(user);
        const int picksBefore = game_.Rules().State().picks;
        board_.playing = true;
        sim_.input.ClearRecords();

        ASSERT_TRUE(board_.PlayBestMove(true));
        ASSERT_EQ(board_.moves.size(), 1U);
        const Move move = board_.moves.front();
        const practice::GameState& state = game_.Rules().State();
        EXPECT_EQ(state.picks, picksBefore + 1);
        EXPECT_EQ((std::vector{state.lastRow, state.lastCol}), (std::vector{move.row, move.col}));
        EXPECT_EQ((std::vector{board_.board.lastRow, board_.board.lastCol}),
                  (std::vector{move.row, move.col}));
        EXPECT_EQ(sim_.input.CursorPosition(), user);
        EXPECT_EQ(board_.nextDelay, 500);
        EXPECT_EQ(board_.lastMoveTick, sim_.clock.TickCount());

        const std::uint32_t down = swapped ? kMouseLeftDown : kMouseRightDown;
        const std::uint32_t up = swapped ? kMouseLeftUp : kMouseRightUp;
        std::vector<std::uint32_t> flags;
        for (const MouseRecord& record : sim_.input.MouseRecords()) {
            flags.push_back(record.flags);
        }
        const std::uint32_t moveFlags = kMouseMove | kMouseAbsolute;
        EXPECT_EQ(flags, (std::vector<std::uint32_t>{moveFlags, down, up, moveFlags}));
    }
}

// While the user holds the primary button nothing at all is sent.
TEST_F(PlayBestMoveTest, NothingIsSentWhileTheUserHoldsThePrimaryButton) {
    ASSERT_TRUE(board_.RefreshBoard());
    board_.playing = true;
    sim_.input.HoldPrimaryButton(true);
    sim_.input.ClearRecords();
    EXPECT_FALSE(board_.PlayBestMove(false));
    EXPECT_FALSE(board_.PlayBestMove(true));
    EXPECT_TRUE(sim_.input.MouseRecords().empty());
    EXPECT_TRUE(sim_.input.KeyRecords().empty());
    EXPECT_EQ(game_.Rules().State().picks, 0);
}

Move Hint(int row, int col, int value) {
    Move move = MakeHintMove(row, col);
    move.value = value;
    return move;
}

// The move lists compare by where the hint is drawn and clicked.
TEST_F(PlayBestMoveTest, MovesUnchangedComparesTheHintsPlaces) {
    struct Case {
        MoveList saved;
        MoveList now;
        bool unchanged;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{Hint(1, 2, 1)}, {Hint(1, 2, 1)}, true},
        {{Hint(1, 2, 1)}, {Hint(1, 2, 40)}, true},
        {{Hint(1, 2, 1)}, {Hint(2, 1, 1)}, false},
        {{Hint(1, 2, 1)}, {}, false},
        {{}, {Hint(0, 0, 1)}, false},
    };
    for (const Case& c : cases) {
        board_.moves = c.saved;
        board_.SaveMoves();
        EXPECT_TRUE(board_.MovesUnchanged());
        board_.moves = c.now;
        EXPECT_EQ(board_.MovesUnchanged(), c.unchanged);
    }
    board_.ClearMoves();
    EXPECT_TRUE(board_.moves.empty());
}

// A pick changes the board, so the next hint differs from the one saved before it.
TEST_F(PlayBestMoveTest, APlayedMoveChangesTheHint) {
    ASSERT_TRUE(board_.PlayBestMove(true));
    board_.SaveMoves();
    EXPECT_TRUE(board_.PlayBestMove(true));
    EXPECT_TRUE(board_.MovesUnchanged());
    board_.playing = true;
    ASSERT_TRUE(board_.PlayBestMove(true));
    board_.playing = false;
    ASSERT_TRUE(board_.PlayBestMove(true));
    EXPECT_FALSE(board_.MovesUnchanged());
}

}  // namespace
