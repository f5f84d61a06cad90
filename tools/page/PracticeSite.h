#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "practice/PracticeGame.h"
#include "practice/Skin.h"

// One session of the practice game as the web page serves it: inputs and time may come from
// many request threads at once, and every change of the picture gets a new frame number that
// waiting readers are woken for.
class PracticeSite {
  public:
    // A picture of the page: rows from the top, four bytes red, green, blue, alpha each.
    struct Frame {
        std::uint64_t number = 0;
        std::shared_ptr<const std::string> rgba;
    };

    // What the site knows of the session: the game's own record and what its inputs did.
    struct Record {
        std::vector<int> results;  // every finished game's result, in order
        int gameNumber = 1;        // the game on the board or just finished
        practice::Screen screen = practice::Screen::Board;
        int zoomPercent = 100;
        std::uint64_t frame = 0;
        int picks = 0;          // secondary clicks that picked a tile
        int refusedPicks = 0;   // secondary clicks that picked nothing
        int buttonPresses = 0;  // primary clicks that pressed a screen's button
        int missedPresses = 0;  // primary clicks that pressed nothing
        // Clicks of either button outside the game: its rectangle and the score panel's button.
        int outsideGame = 0;
        // For each change of the picture that a click followed, the time from the change to
        // that first click, in milliseconds.
        std::vector<int> reactionsMs;
    };

    // The game wears `skin`.
    PracticeSite(std::uint32_t sessionSeed, int zoomPercent,
                 practice::Skin skin = practice::ClassicSkin());

    Frame Latest() const;
    // The first frame numbered above `after`, waiting at most `timeoutMs` for it; the latest
    // frame when none comes in time or the site closes.
    Frame WaitAfter(std::uint64_t after, int timeoutMs);

    void Advance(int ms);
    void PrimaryClick(practice::Point page);
    void SecondaryClick(practice::Point page);
    void ResetZoom();

    Record Snapshot() const;
    // Wakes every waiting reader at once; used when the server stops.
    void Close();

  private:
    // Renders a new frame when the picture may have changed. Called with the lock held.
    void Publish();
    // Notes the time since the last change when this is the first click after it, and a click
    // outside the game.
    void NoteClick(practice::Point page);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    practice::PracticeGame game_;
    const practice::Skin skin_;
    Frame frame_;
    bool closed_ = false;
    int picks_ = 0;
    int refusedPicks_ = 0;
    int buttonPresses_ = 0;
    int missedPresses_ = 0;
    int outsideGame_ = 0;
    std::optional<std::chrono::steady_clock::time_point> unansweredChange_;
    std::vector<int> reactionsMs_;
};

// The record as one JSON object:
// {"games":2,"results":[31,57],"best":57,"game":3,"screen":"board","zoom":100,"frame":9,
//  "picks":80,"refusedPicks":0,"buttonPresses":4,"missedPresses":0,"outsideGame":0,"reactions":85,
//  "reactionMedianMs":412,"reactionWorstMs":950}
std::string RecordJson(const PracticeSite::Record& record);

// The screen's name in the record ("board", "score-panel", ...).
std::string ScreenName(practice::Screen screen);
