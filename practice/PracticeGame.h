#pragma once

#include <cstdint>
#include <vector>

#include "practice/PracticeLayout.h"
#include "practice/PracticeRules.h"
#include "practice/ScreenFlow.h"

// One session of the practice game as a page shows it: game after game with the screens in
// between, driven only by clicks and by the time the host lets pass. Nothing here reads a
// real clock, so a test can replay a session exactly.

namespace practice {

enum class InputKind {
    PrimaryClick,
    SecondaryClick,
    ResetZoom,
};

// One input as received; `page` is unused for ResetZoom.
struct InputEvent {
    InputKind kind = InputKind::PrimaryClick;
    Point page;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class PracticeGame {
  public:
    // The first game's board is showing; every game's seed comes from `sessionSeed` and the
    // game's number.
    explicit PracticeGame(std::uint32_t sessionSeed);

    // The game on the board, or the one that just ended while the screens after it show.
    const PracticeRules& Rules() const { return rules_; }
    Screen CurrentScreen() const { return steps_.empty() ? Screen::Board : steps_[step_].screen; }
    int GameNumber() const { return gameNumber_; }  // 1 for the first game
    // The result of every finished game, in order; added as the game ends.
    const std::vector<int>& Results() const { return results_; }
    const std::vector<InputEvent>& Inputs() const { return inputs_; }
    // Forgets the inputs seen so far, which a long run would otherwise keep for ever.
    void ClearInputs() { inputs_.clear(); }
    // Changes whenever the page may show something else: a pick, another screen, another zoom.
    std::uint64_t Revision() const { return revision_; }

    int ZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(int percent);

    // Lets time pass; screens with a duration give way by themselves, several in one call
    // when it is long enough.
    void Advance(int ms);

    // Presses the button of the score panel or the play-again screen when `page` is on it.
    void PrimaryClick(Point page);
    // Picks the square under `page` when the board is showing and the pick is legal.
    void SecondaryClick(Point page);
    // Control+0: the page back at 100 %.
    void ResetZoom();

  private:
    void NextScreen();

    std::uint32_t sessionSeed_;
    int gameNumber_ = 1;
    PracticeRules rules_;
    std::vector<ScreenStep> steps_;  // empty while the board is showing
    int step_ = 0;
    int elapsedMs_ = 0;  // on the current step
    int zoomPercent_ = 100;
    std::uint64_t revision_ = 0;
    std::vector<int> results_;
    std::vector<InputEvent> inputs_;
};

// The seed of game `gameNumber` of the session started with `sessionSeed`.
std::uint32_t GameSeed(std::uint32_t sessionSeed, int gameNumber);

}  // namespace practice
