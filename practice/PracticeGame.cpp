#include "practice/PracticeGame.h"

#include <cassert>

#include "practice/Random.h"
#include "practice/SquareHit.h"

namespace practice {

namespace {

// Keeps the screen choices apart from the deal of the same game.
constexpr std::uint32_t kScreenStream = 0x5C4EE7u;

}  // namespace

std::uint32_t GameSeed(std::uint32_t sessionSeed, int gameNumber) {
    return MixSeed(sessionSeed, static_cast<std::uint32_t>(gameNumber));
}

PracticeGame::PracticeGame(std::uint32_t sessionSeed)
    : sessionSeed_(sessionSeed), rules_(GameSeed(sessionSeed, 1)) {}

void PracticeGame::SetZoomPercent(int percent) {
    assert(percent > 0);
    zoomPercent_ = percent;
    ++revision_;
}

void PracticeGame::Advance(int ms) {
    assert(ms >= 0);
    while (!steps_.empty() && steps_[step_].durationMs > 0) {
        const int leftMs = steps_[step_].durationMs - elapsedMs_;
        if (ms < leftMs) {
            elapsedMs_ += ms;
            return;
        }
        ms -= leftMs;
        NextScreen();
    }
}

void PracticeGame::PrimaryClick(Point page) {
    inputs_.push_back({InputKind::PrimaryClick, page});
    const Point game = PageToGame(page, zoomPercent_);
    const Screen screen = CurrentScreen();
    if ((screen == Screen::ScorePanel && ScorePanelButton().contains(game)) ||
        (screen == Screen::PlayAgain && OkButton().contains(game))) {
        NextScreen();
    }
}

void PracticeGame::SecondaryClick(Point page) {
    inputs_.push_back({InputKind::SecondaryClick, page});
    if (CurrentScreen() != Screen::Board) {
        return;
    }
    const std::optional<RowCol> square = SquareAt(PageToGame(page, zoomPercent_));
    if (!square || !rules_.Pick(square->row, square->col)) {
        return;
    }
    ++revision_;
    if (!rules_.IsOver()) {
        return;
    }
    results_.push_back(rules_.State().score);
    steps_ = ScreensAfterGame(MixSeed(GameSeed(sessionSeed_, gameNumber_), kScreenStream));
    step_ = 0;
    elapsedMs_ = 0;
}

void PracticeGame::ResetZoom() {
    inputs_.push_back({InputKind::ResetZoom, {}});
    zoomPercent_ = 100;
    ++revision_;
}

void PracticeGame::NextScreen() {
    ++revision_;
    elapsedMs_ = 0;
    if (++step_ < static_cast<int>(steps_.size())) {
        return;
    }
    steps_.clear();
    step_ = 0;
    ++gameNumber_;
    rules_ = PracticeRules(GameSeed(sessionSeed_, gameNumber_));
}

}  // namespace practice
