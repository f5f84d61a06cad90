#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

#include "res/StringTable.h"
#include "tests/engine_sim/SimBoardFixture.h"
#include "vision/CaptureScreen.h"

namespace {

using practice::Screen;

// What CheckGameScreen does on each screen of the flow, with a result already counted (kept up to
// the next board or the play-again screen), while
// only hints are shown and with "always play again" on.
struct ScreenCase {
    bool handled;
    int statusId;
    int nextDelayMs;
    bool keepsResult;
};

ScreenCase Expected(Screen screen) {
    switch (screen) {
        case Screen::Board:
            return {false, IDS_MONITORING, 0, false};
        case Screen::EndOfGameA:
        case Screen::EndOfGameB:
        case Screen::EndOfGameC:
        case Screen::ScorePanel:
            return {true, IDS_MONITORING_GAME, 1500, true};
        case Screen::Results:
            return {true, IDS_MONITORING_GAME, 500, true};
        case Screen::Connecting:
            return {true, IDS_WAITING, 500, true};
        case Screen::Tips:
            return {true, IDS_MONITORING_GAME, 1000, true};
        case Screen::PlayAgain:
            return {true, IDS_MONITORING_GAME, 500, false};
        default:
            return {true, IDS_MONITORING_GAME, 500, true};
    }
}

class CheckGameScreenTest : public SimBoardFixture {
  protected:
    bool Check() {
        const CExtBitmap capture = CaptureGame();
        return board_.CheckGameScreen(capture);
    }
};

// Every screen of several games' flows, each captured as ReadBoard captures it.
TEST_F(CheckGameScreenTest, EachScreenSetsItsFields) {
    std::set<Screen> seen;
    while (game_.GameNumber() <= 12) {
        const Screen shown = game_.CurrentScreen();
        SCOPED_TRACE(testing::Message()
                     << "game " << game_.GameNumber() << ", screen " << static_cast<int>(shown));
        const ScreenCase expected = Expected(shown);
        board_.resultCounted = true;
        board_.gameActive = shown != Screen::Board;
        board_.nextDelay = 0;
        board_.boardVisible = false;
        board_.overlayShown = shown != Screen::PlayAgain;
        const int missCount = board_.missCount;

        EXPECT_EQ(Check(), expected.handled);
        EXPECT_EQ(board_.StatusText(), LoadString(expected.statusId));
        EXPECT_EQ(board_.nextDelay, expected.nextDelayMs);
        EXPECT_EQ(board_.resultCounted, expected.keepsResult);
        EXPECT_EQ(board_.gameActive, !expected.handled);
        EXPECT_EQ(board_.boardVisible, !expected.handled);
        EXPECT_EQ(board_.overlayShown, shown == Screen::PlayAgain);
        EXPECT_EQ(board_.missCount, missCount);
        seen.insert(shown);

        // Only hints are shown, so nothing is clicked.
        EXPECT_TRUE(sim_.input.MouseRecords().empty());
        NextScreen();
    }
    EXPECT_GE(seen.size(), 12U);
}

}  // namespace

namespace {

class GameEndTest : public CheckGameScreenTest {
  protected:
    // The board as the last reading left it, to see whether a finished game resets it.
    void MarkReading() {
        board_.board.at(2, 3) = Cell{6, 2, true};
        board_.board.lastRow = 1;
    }
    bool ReadingReset() const { return board_.board == BoardState{}; }
};

// The end-of-game screen stays for several captures, then the results and the score panel
// follow: the game is counted once, on its own screen.
TEST_F(GameEndTest, AResultIsCountedOnceOverSeveralCaptures) {
    ShowScreen(Screen::EndOfGameA);
    const int result = game_.Results().back();
    ASSERT_GT(result, 0);
    for (int capture = 0; capture < 3; ++capture) {
        EXPECT_TRUE(Check());
        sim_.clock.Advance(500);
    }
    ShowScreen(Screen::Results);
    EXPECT_TRUE(Check());
    ShowScreen(Screen::ScorePanel);
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Check());
    EXPECT_EQ(board_.gamesPlayed, 1);
    EXPECT_EQ(board_.tokensTotal, result);
    EXPECT_EQ(board_.bestScore, result);
}

// An end screen covered by another window for a reading and seen again, over and over, is still
// one game; so is a score panel that comes and goes.
TEST_F(GameEndTest, AnEndScreenCoveredAndUncoveredCountsOneGame) {
    for (Screen end : {Screen::EndOfGameA, Screen::ScorePanel}) {
        SCOPED_TRACE(static_cast<int>(end));
        ShowScreen(Screen::Board);
        EXPECT_FALSE(Check());
        ShowScreen(end);
        const int result = game_.Results().back();
        ASSERT_GT(result, 0);
        const int games = board_.gamesPlayed;
        const int tokens = board_.tokensTotal;
        ScreenRect rect;
        ASSERT_TRUE(Locate());
        ASSERT_TRUE(board_.GetGameRect(&rect));
        const auto checkAt = [&] {
            CExtBitmap capture;
            int bitsPerPixel = 0;
            EXPECT_TRUE(CaptureScreen(sim_.platform, rect, capture, bitsPerPixel));
            return board_.CheckGameScreen(capture);
        };
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(Locate());
            EXPECT_TRUE(checkAt());
            const WindowHandle cover = sim_.desktop.Add(std::make_unique<SimWindow>(
                "Editor", "Notes", ScreenRect{0, 0, 1280, 1024}, 0xF0F0F0));
            board_.screen.LocateGame();
            EXPECT_FALSE(checkAt());
            sim_.desktop.Close(cover);
        }
        EXPECT_EQ(board_.gamesPlayed, games + 1);
        EXPECT_EQ(board_.tokensTotal, tokens + result);
    }
}

// In auto-play the score panel's button waits for the result: while another window hides the
// score's digits, for however many looks, the game is still counted once they show; a score in
// plain sight that cannot be read (here a part of the game's own window drawn over it) holds the
// game up only for a few looks.
TEST_F(GameEndTest, TheScorePanelIsLeftOnlyOnceItsResultIsCounted) {
    enum class Cover { kAnotherWindow, kPartOfTheGame };
    struct Case {
        Cover cover;
        int coveredLooks;
        bool counted;
    };
    const Case cases[] = {{Cover::kAnotherWindow, 0, true},
                          {Cover::kAnotherWindow, 2, true},
                          {Cover::kAnotherWindow, 30, true},
                          {Cover::kPartOfTheGame, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cover " << static_cast<int>(c.cover) << " for "
                                        << c.coveredLooks << " looks");
        ShowScreen(Screen::ScorePanel);
        const int result = game_.Results().back();
        ASSERT_GT(result, 0);
        const int games = board_.gamesPlayed;
        board_.alwaysPlayAgain = 1;
        board_.autoPlay = 1;
        board_.playing = true;
        // The 70 x 21 pixels of the score, left of and above the panel's mark.
        const practice::Point digits{practice::kGameInPage.x + practice::kReferenceCentre.x - 176,
                                     practice::kGameInPage.y + practice::kReferenceCentre.y - 146};
        const CursorPoint onScreen = PageToScreen(digits);
        const WindowHandle cover =
            c.cover == Cover::kAnotherWindow
                ? sim_.desktop.Add(std::make_unique<SimWindow>(
                      "Editor", "Notes",
                      ScreenRect{onScreen.x - 2, onScreen.y - 2, onScreen.x + 72, onScreen.y + 23},
                      0xF0F0F0))
                : sim_.desktop.Add(
                      std::make_unique<SimWindow>(
                          "Static", "",
                          ScreenRect{digits.x - 2, digits.y - 2, digits.x + 72, digits.y + 23},
                          0xF0F0F0),
                      browser_.PageArea());
        int looks = 0;
        while (game_.CurrentScreen() == Screen::ScorePanel && looks < 40) {
            if (looks == c.coveredLooks) {
                sim_.desktop.Close(cover);
            }
            EXPECT_TRUE(Check());
            ++looks;
        }
        if (c.coveredLooks < looks) {
            EXPECT_EQ(looks, c.coveredLooks + 1);
        } else {
            sim_.desktop.Close(cover);
            EXPECT_LE(looks, 4);
        }
        EXPECT_EQ(game_.CurrentScreen(), Screen::PlayAgain);
        EXPECT_EQ(board_.gamesPlayed, games + (c.counted ? 1 : 0));
        NextScreen();
        ShowScreen(Screen::Board);
        EXPECT_FALSE(Check());
    }
}

// Seen only on the score panel, the result is read there; the next game's end adds to it.
TEST_F(GameEndTest, TheScorePanelCountsAGameWhoseEndWasNotSeen) {
    ShowScreen(Screen::ScorePanel);
    const int first = game_.Results().back();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Check());
    ShowScreen(Screen::Board);
    EXPECT_FALSE(Check());
    ShowScreen(Screen::ScorePanel);
    const int second = game_.Results().back();
    EXPECT_TRUE(Check());
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(board_.gamesPlayed, 2);
    EXPECT_EQ(board_.tokensTotal, first + second);
    EXPECT_EQ(board_.bestScore, std::max(first, second));
}

struct EndCase {
    Screen screen;
    int alwaysPlayAgain;
    int autoPlay;
    int statusId;
    bool gameEnded;
    bool readingReset;
    Screen after;  // the screen after the check: the panel's button is pressed only in auto-play
};

const EndCase kEndCases[] = {
    {Screen::EndOfGameA, 0, 1, IDS_MONITORING, true, false, Screen::EndOfGameA},
    {Screen::EndOfGameA, 1, 1, IDS_MONITORING_GAME, false, true, Screen::EndOfGameA},
    {Screen::ScorePanel, 0, 1, IDS_MONITORING, true, false, Screen::ScorePanel},
    {Screen::ScorePanel, 1, 0, IDS_MONITORING_GAME, false, true, Screen::ScorePanel},
    {Screen::ScorePanel, 1, 1, IDS_MONITORING_GAME, false, true, Screen::PlayAgain},
};

TEST_F(GameEndTest, AlwaysPlayAgainRestartsOrLeavesTheGameEnded) {
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(testing::Message()
                     << "screen " << static_cast<int>(c.screen) << ", always play again "
                     << c.alwaysPlayAgain << ", auto-play " << c.autoPlay);
        ShowScreen(c.screen);
        if (c.screen == Screen::EndOfGameA) {
            // The end-of-game screen has three looks; any of them will do.
            while (game_.CurrentScreen() != Screen::EndOfGameA &&
                   game_.CurrentScreen() != Screen::EndOfGameB &&
                   game_.CurrentScreen() != Screen::EndOfGameC) {
                NextScreen();
            }
        }
        const Screen shown = game_.CurrentScreen();
        board_.alwaysPlayAgain = c.alwaysPlayAgain;
        board_.autoPlay = c.autoPlay;
        board_.playing = true;
        board_.gameEnded = false;
        MarkReading();
        const CursorPoint user{3, 1000};
        sim_.input.PlaceCursor(user);

        EXPECT_TRUE(Check());
        EXPECT_EQ(board_.StatusText(), LoadString(c.statusId));
        EXPECT_EQ(board_.gameEnded, c.gameEnded);
        EXPECT_EQ(board_.nextDelay, 1500);
        EXPECT_FALSE(board_.gameActive);
        EXPECT_EQ(ReadingReset(), c.readingReset);
        EXPECT_EQ(game_.CurrentScreen(), c.after == c.screen ? shown : c.after);
        EXPECT_EQ(sim_.input.CursorPosition(), user);
        NextScreen();
        ShowScreen(Screen::Board);
    }
}

// The playing board shows "Playing" only while auto-play runs and the game has not ended.
TEST_F(GameEndTest, PlayingBoardStatus) {
    struct Case {
        int autoPlay;
        bool gameEnded;
        int statusId;
    };
    const Case cases[] = {
        {0, false, IDS_MONITORING},
        {1, false, IDS_PLAYING},
        {1, true, IDS_MONITORING},
        {0, true, IDS_MONITORING},
    };
    for (const Case& c : cases) {
        board_.autoPlay = c.autoPlay;
        board_.gameEnded = c.gameEnded;
        EXPECT_FALSE(Check());
        EXPECT_EQ(board_.StatusText(), LoadString(c.statusId));
        EXPECT_TRUE(board_.boardVisible);
        EXPECT_TRUE(board_.gameActive);
    }
}

// The play-again screen is clicked through only while playing; its overlay picture is loaded.
TEST_F(GameEndTest, PlayAgainIsClickedOnlyWhilePlaying) {
    ShowScreen(Screen::PlayAgain);
    EXPECT_TRUE(Check());
    EXPECT_EQ(game_.CurrentScreen(), Screen::PlayAgain);
    EXPECT_TRUE(board_.overlayShown);
    EXPECT_EQ(board_.overlayPicture.GetSize().width, 35);
    EXPECT_EQ(board_.overlayPicture.GetSize().height, 31);

    board_.playing = true;
    const CursorPoint user{1200, 10};
    sim_.input.PlaceCursor(user);
    EXPECT_TRUE(Check());
    EXPECT_NE(game_.CurrentScreen(), Screen::PlayAgain);
    EXPECT_EQ(sim_.input.CursorPosition(), user);
    // The overlay is shown again right after the click.
    EXPECT_TRUE(board_.overlayShown);
}

// A capture of something else counts a miss; from the eleventh on, ReadBoard forgets the window.
// A result counted stays counted.
TEST_F(GameEndTest, UnknownScreensAreCountedAndFinallyForgetTheWindow) {
    const ScreenRect elsewhere{700, 740, 1210, 1180};
    ASSERT_NE(board_.gameWindow, kNoWindow);
    for (int miss = 1; miss <= 10; ++miss) {
        board_.resultCounted = true;
        EXPECT_TRUE(board_.ReadBoard(elsewhere));
        EXPECT_EQ(board_.missCount, miss);
        EXPECT_FALSE(board_.boardVisible);
        EXPECT_TRUE(board_.resultCounted);
        EXPECT_EQ(board_.StatusText(), LoadString(IDS_WAITING));
        EXPECT_NE(board_.gameWindow, kNoWindow);
    }
    EXPECT_TRUE(board_.ReadBoard(elsewhere));
    EXPECT_EQ(board_.missCount, 11);
    EXPECT_EQ(board_.gameWindow, kNoWindow);
}

}  // namespace
