// How the board acts on the game's screens other than the playing board.

#include "engine/CTavrelBoard.h"

#include "engine/TileOddsStore.h"
#include "res/StringTable.h"
#include "vision/MouseInput.h"

namespace {

// The play-again screen's OK button, in game coordinates.
constexpr Point kPlayAgainButton{336, 421};
constexpr std::uint16_t kOverlayPictureId = 5056;

// The game's own end-of-game screens write the result at one of these places.
constexpr Point kResultPlaces[] = {{308, 230}, {308, 161}, {312, 240}};
constexpr int kScorePanelReads = 3;
// The panel's button waits this many looks at a score in plain sight that cannot be read before
// it is pressed anyway: a real result of 0 is never counted. While another window hides the
// score the button waits for it.
constexpr int kPanelLooksBeforePressUncounted = 4;

constexpr int kShortDelayMs = 500;
constexpr int kLongerDelayMs = 1000;
constexpr int kEndOfGameDelayMs = 1500;

}  // namespace

bool CTavrelBoard::CheckGameScreen(const CExtBitmap& capture) {
    std::lock_guard lock(movesLock);
    overlayShown = false;
    const ScreenKind shown = screenRecognizer_.Recognize(
        capture, [this] { return screen.CheckScorePanel(PanelClick::kNo) == 'X'; });
    switch (shown) {
        case ScreenKind::PlayAgain:
            SetStatusText(LoadString(IDS_MONITORING_GAME));
            ClickAt(kPlayAgainButton);
            gameActive = false;
            nextDelay = kShortDelayMs;
            resultCounted = false;
            overlayShown = true;
            overlayPicture.LoadFromResource(kOverlayPictureId);
            return true;
        case ScreenKind::Lobby:
        case ScreenKind::Screen5060:
        case ScreenKind::Screen617:
        case ScreenKind::PassThrough:
        case ScreenKind::Screen5062:
            return WaitThrough(IDS_MONITORING_GAME, kShortDelayMs);
        case ScreenKind::Screen5053:
            return WaitThrough(IDS_WAITING, kShortDelayMs);
        case ScreenKind::Screen587:
            return WaitThrough(IDS_MONITORING_GAME, kLongerDelayMs);
        case ScreenKind::GameOver:
        case ScreenKind::ScorePanel:
            if (!resultCounted) {
                CountResult(ReadResult(capture, shown));
            }
            return GameFinished(shown);
        case ScreenKind::PlayingBoard:
            resultCounted = false;
            uncountedPanelLooks_ = 0;
            SetStatusText(LoadString(gameEnded || autoPlay == 0 ? IDS_MONITORING : IDS_PLAYING));
            boardVisible = true;
            gameActive = true;
            return false;
        case ScreenKind::None:
            break;
    }
    // A covered or unknown screen says nothing about the game: a result counted stays counted
    // until the next game's board or the play-again screen shows, or an end screen seen again
    // after a moment behind another window would be counted twice.
    SetStatusText(LoadString(IDS_WAITING));
    ++missCount;
    boardVisible = false;
    return false;
}

bool CTavrelBoard::WaitThrough(int statusId, int delayMs) {
    SetStatusText(LoadString(statusId));
    gameActive = false;
    nextDelay = delayMs;
    return true;
}

int CTavrelBoard::ReadResult(const CExtBitmap& capture, ScreenKind screenKind) {
    int result = 0;
    if (screenKind == ScreenKind::GameOver) {
        for (const Point place : kResultPlaces) {
            result = digitReader_.ReadDigits(capture, place.x, place.y);
            if (result != 0) {
                break;
            }
        }
        return result;
    }
    for (int read = 0; read < kScorePanelReads && result == 0; ++read) {
        result = screen.ReadScore();
    }
    return result;
}

// A result of 0 is added as well, changing nothing, and is read again on the next capture
// because it may be digits that were not recognised.
void CTavrelBoard::CountResult(int result) {
    tokensTotal += result;
    if (result > bestScore) {
        bestScore = result;
    }
    if (result > 0) {
        ++gamesPlayed;
        resultCounted = true;
        if (oddsConfig_) {
            SaveTileOdds(*oddsConfig_, chooser_.Odds().GetCounts());
        }
    }
}

bool CTavrelBoard::GameFinished(ScreenKind screenKind) {
    SetStatusText(LoadString(IDS_MONITORING_GAME));
    if (playing) {
        gameEnded = true;
    }
    gameActive = false;
    nextDelay = kEndOfGameDelayMs;
    if (alwaysPlayAgain == 0) {
        SetStatusText(LoadString(IDS_MONITORING));
        return true;
    }
    ResetBoard();
    // The panel's button starts the next game, once the result is counted: pressed earlier it
    // would take an unread result away for good. Nothing is clicked while the user holds the
    // primary button.
    if (screenKind == ScreenKind::ScorePanel && autoPlay != 0 &&
        (resultCounted ||
         (screen.ScoreInSight() && ++uncountedPanelLooks_ >= kPanelLooksBeforePressUncounted)) &&
        CanAct()) {
        uncountedPanelLooks_ = 0;
        screen.CheckScorePanel(PanelClick::kYes);
    }
    gameEnded = false;
    nextDelay = kEndOfGameDelayMs;
    return true;
}
