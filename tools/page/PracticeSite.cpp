#include "tools/page/PracticeSite.h"

#include <algorithm>
#include <chrono>

#include "practice/PracticeRenderer.h"
#include "practice/SquareHit.h"

namespace {

std::shared_ptr<const std::string> RenderRgba(const practice::PracticeGame& game,
                                              const practice::Skin& skin) {
    const PixelBuffer page = practice::RenderPage(game, skin);
    auto rgba =
        std::make_shared<std::string>(static_cast<std::size_t>(page.width) * page.height * 4, '\0');
    char* out = rgba->data();
    for (int y = 0; y < page.height; ++y) {
        const std::uint32_t* row = RowFromTop(page, y);
        for (int x = 0; x < page.width; ++x) {
            const std::uint32_t pixel = row[x];
            *out++ = static_cast<char>((pixel >> 16) & 0xFF);
            *out++ = static_cast<char>((pixel >> 8) & 0xFF);
            *out++ = static_cast<char>(pixel & 0xFF);
            *out++ = static_cast<char>(0xFF);
        }
    }
    return rgba;
}

}  // namespace

PracticeSite::PracticeSite(std::uint32_t sessionSeed, int zoomPercent, practice::Skin skin)
    : game_(sessionSeed), skin_(std::move(skin)) {
    game_.SetZoomPercent(zoomPercent);
    frame_ = {1, RenderRgba(game_, skin_)};
}

PracticeSite::Frame PracticeSite::Latest() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

PracticeSite::Frame PracticeSite::WaitAfter(std::uint64_t after, int timeoutMs) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                      [&] { return closed_ || frame_.number > after; });
    return frame_;
}

void PracticeSite::Advance(int ms) {
    std::lock_guard lock(mutex_);
    const practice::Screen screen = game_.CurrentScreen();
    const int gameNumber = game_.GameNumber();
    game_.Advance(std::max(ms, 0));
    if (game_.CurrentScreen() != screen || game_.GameNumber() != gameNumber) {
        Publish();
    }
}

void PracticeSite::PrimaryClick(practice::Point page) {
    std::lock_guard lock(mutex_);
    NoteClick(page);
    const practice::Screen screen = game_.CurrentScreen();
    game_.PrimaryClick(page);
    if (game_.CurrentScreen() == screen) {
        ++missedPresses_;
        return;
    }
    ++buttonPresses_;
    Publish();
}

void PracticeSite::SecondaryClick(practice::Point page) {
    std::lock_guard lock(mutex_);
    NoteClick(page);
    const int picksBefore = game_.Rules().State().picks;
    const int gameNumber = game_.GameNumber();
    const bool onBoard = game_.CurrentScreen() == practice::Screen::Board;
    game_.SecondaryClick(page);
    // A pick that ends the game leaves the board for the end-of-game screen; the finished
    // game's state stays until the next one begins.
    if (!onBoard || game_.GameNumber() != gameNumber ||
        game_.Rules().State().picks == picksBefore) {
        ++refusedPicks_;
        return;
    }
    ++picks_;
    Publish();
}

void PracticeSite::ResetZoom() {
    std::lock_guard lock(mutex_);
    const int before = game_.ZoomPercent();
    game_.ResetZoom();
    if (game_.ZoomPercent() != before) {
        Publish();
    }
}

PracticeSite::Record PracticeSite::Snapshot() const {
    std::lock_guard lock(mutex_);
    Record record;
    record.results = game_.Results();
    record.gameNumber = game_.GameNumber();
    record.screen = game_.CurrentScreen();
    record.zoomPercent = game_.ZoomPercent();
    record.frame = frame_.number;
    record.picks = picks_;
    record.refusedPicks = refusedPicks_;
    record.buttonPresses = buttonPresses_;
    record.missedPresses = missedPresses_;
    record.outsideGame = outsideGame_;
    record.reactionsMs = reactionsMs_;
    return record;
}

void PracticeSite::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

void PracticeSite::Publish() {
    frame_ = {frame_.number + 1, RenderRgba(game_, skin_)};
    unansweredChange_ = std::chrono::steady_clock::now();
    changed_.notify_all();
}

void PracticeSite::NoteClick(practice::Point page) {
    // The score panel's button reaches out of the game rectangle to its right.
    const practice::Point game = practice::PageToGame(page, game_.ZoomPercent());
    const practice::Rect rectangle{0, 0, practice::kGameWidth, practice::kGameHeight};
    if (!rectangle.contains(game) && !practice::ScorePanelButton().contains(game)) {
        ++outsideGame_;
    }
    if (!unansweredChange_) {
        return;
    }
    reactionsMs_.push_back(
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - *unansweredChange_)
                             .count()));
    unansweredChange_.reset();
}

std::string ScreenName(practice::Screen screen) {
    using practice::Screen;
    switch (screen) {
        case Screen::Board:
            return "board";
        case Screen::EndOfGameA:
        case Screen::EndOfGameB:
        case Screen::EndOfGameC:
            return "end-of-game";
        case Screen::Results:
            return "results";
        case Screen::ScorePanel:
            return "score-panel";
        case Screen::PlayAgain:
            return "play-again";
        default:
            return "between-games";
    }
}

std::string RecordJson(const PracticeSite::Record& record) {
    std::string results;
    for (const int result : record.results) {
        results += (results.empty() ? "" : ",") + std::to_string(result);
    }
    std::vector<int> reactions = record.reactionsMs;
    std::sort(reactions.begin(), reactions.end());
    const int best = record.results.empty()
                         ? 0
                         : *std::max_element(record.results.begin(), record.results.end());
    return "{\"games\":" + std::to_string(record.results.size()) + ",\"results\":[" + results +
           "],\"best\":" + std::to_string(best) + ",\"game\":" + std::to_string(record.gameNumber) +
           ",\"screen\":\"" + ScreenName(record.screen) +
           "\",\"zoom\":" + std::to_string(record.zoomPercent) +
           ",\"frame\":" + std::to_string(record.frame) +
           ",\"picks\":" + std::to_string(record.picks) +
           ",\"refusedPicks\":" + std::to_string(record.refusedPicks) +
           ",\"buttonPresses\":" + std::to_string(record.buttonPresses) +
           ",\"missedPresses\":" + std::to_string(record.missedPresses) +
           ",\"outsideGame\":" + std::to_string(record.outsideGame) +
           ",\"reactions\":" + std::to_string(reactions.size()) + ",\"reactionMedianMs\":" +
           std::to_string(reactions.empty() ? 0 : reactions[reactions.size() / 2]) +
           ",\"reactionWorstMs\":" + std::to_string(reactions.empty() ? 0 : reactions.back()) + "}";
}
