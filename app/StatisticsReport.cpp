#include "app/StatisticsReport.h"

#include "res/StringTable.h"

namespace {

std::string Format(int formatId, int value) {
    const std::string format = LoadString(formatId);
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

}  // namespace

void StatisticsReport::NoteStatistics(int games, int tokens, int best) {
    if (statisticsShown_ && games == games_ && tokens == tokens_ && best == best_) {
        return;
    }
    const int newGames = games - games_;
    const int newTokens = tokens - tokens_;
    if (newGames == 1) {
        Line("result " + std::to_string(newTokens));
    } else if (newGames > 1) {
        Line("results " + std::to_string(newGames) + " " + std::to_string(newTokens));
    }
    games_ = games;
    tokens_ = tokens;
    best_ = best;
    statisticsShown_ = true;
    Line("statistics " + Figures());
}

void StatisticsReport::NoteStatus(const std::string& text) {
    if (statusShown_ && text == status_) {
        return;
    }
    status_ = text;
    statusShown_ = true;
    Line("status " + text);
}

void StatisticsReport::NoteAutoPlay(bool on) {
    if (on != autoPlay_) {
        autoPlay_ = on;
        Line(on ? "autoplay on" : "autoplay off");
    }
}

void StatisticsReport::Final() {
    Line("final " + Figures());
}

void StatisticsReport::Line(const std::string& text) {
    std::fputs((text + "\n").c_str(), out_);
    std::fflush(out_);
}

std::string StatisticsReport::Figures() const {
    return Format(IDS_GAMES_FORMAT, games_) + "  " + Format(IDS_TOKENS_FORMAT, tokens_) + "  " +
           Format(IDS_BEST_FORMAT, best_);
}
