#pragma once

#include <cstdio>
#include <string>

// The statistics and the status line as text lines for scripts and tests (`tavrelix --report`):
//   result <score>                               each result counted, in order
//   statistics Games: 2  Tokens: 88  Best: 57    the board view's three figures, on a change
//   status <text>                                the status line, on a change
//   autoplay on|off                              auto-play starting or ending
//   final Games: 2  Tokens: 88  Best: 57         once, as the program ends
// Every line is flushed at once. Called on one thread only (the user-interface thread).
class StatisticsReport {
  public:
    explicit StatisticsReport(std::FILE* out) : out_(out) {}

    // The figures as the board counts them. A game counted adds its result to the tokens, so
    // each new game's result is the tokens' growth; should several games be counted between
    // two notes, their sum is reported as one "results <games> <sum>" line.
    void NoteStatistics(int games, int tokens, int best);
    void NoteStatus(const std::string& text);
    void NoteAutoPlay(bool on);
    void Final();

  private:
    void Line(const std::string& text);
    std::string Figures() const;

    std::FILE* out_;
    int games_ = 0;
    int tokens_ = 0;
    int best_ = 0;
    bool statisticsShown_ = false;
    bool statusShown_ = false;
    std::string status_;
    bool autoPlay_ = false;
};
