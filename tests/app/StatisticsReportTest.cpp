#include "app/StatisticsReport.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the report writes for a run of notes.
std::string Written(const std::function<void(StatisticsReport&)>& notes) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    {
        StatisticsReport report(out);
        notes(report);
    }
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(StatisticsReportTest, LinesForEachRunOfNotes) {
    struct Case {
        const char* name;
        std::function<void(StatisticsReport&)> notes;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"the figures at the start, then not again while they stay",
         [](StatisticsReport& r) {
             r.NoteStatistics(0, 0, 0);
             r.NoteStatistics(0, 0, 0);
         },
         "statistics Games: 0  Tokens: 0  Best: 0\n"},
        {"each counted game's result is the tokens' growth",
         [](StatisticsReport& r) {
             r.NoteStatistics(0, 0, 0);
             r.NoteStatistics(1, 31, 31);
             r.NoteStatistics(1, 31, 31);
             r.NoteStatistics(2, 48, 31);
         },
         "statistics Games: 0  Tokens: 0  Best: 0\n"
         "result 31\nstatistics Games: 1  Tokens: 31  Best: 31\n"
         "result 17\nstatistics Games: 2  Tokens: 48  Best: 31\n"},
        {"a first note after games were counted",
         [](StatisticsReport& r) { r.NoteStatistics(1, 9, 9); },
         "result 9\nstatistics Games: 1  Tokens: 9  Best: 9\n"},
        {"two games counted between notes are reported together",
         [](StatisticsReport& r) {
             r.NoteStatistics(1, 10, 10);
             r.NoteStatistics(3, 60, 30);
         },
         "result 10\nstatistics Games: 1  Tokens: 10  Best: 10\n"
         "results 2 50\nstatistics Games: 3  Tokens: 60  Best: 30\n"},
        {"a change of the figures without a new game",
         [](StatisticsReport& r) {
             r.NoteStatistics(0, 0, 0);
             r.NoteStatistics(0, 0, 12);
         },
         "statistics Games: 0  Tokens: 0  Best: 0\nstatistics Games: 0  Tokens: 0  Best: 12\n"},
        {"the status only when it changes",
         [](StatisticsReport& r) {
             r.NoteStatus("Game Not Found");
             r.NoteStatus("Game Not Found");
             r.NoteStatus("Playing");
             r.NoteStatus("Game Not Found");
         },
         "status Game Not Found\nstatus Playing\nstatus Game Not Found\n"},
        {"an empty status is a change too",
         [](StatisticsReport& r) {
             r.NoteStatus("");
             r.NoteStatus("Playing");
         },
         "status \nstatus Playing\n"},
        {"auto-play's start and end, once each",
         [](StatisticsReport& r) {
             r.NoteAutoPlay(false);
             r.NoteAutoPlay(true);
             r.NoteAutoPlay(true);
             r.NoteAutoPlay(false);
         },
         "autoplay on\nautoplay off\n"},
        {"the final figures are the last ones noted",
         [](StatisticsReport& r) {
             r.NoteStatistics(2, 40, 25);
             r.Final();
         },
         "results 2 40\nstatistics Games: 2  Tokens: 40  Best: 25\n"
         "final Games: 2  Tokens: 40  Best: 25\n"},
        {"final without any figures", [](StatisticsReport& r) { r.Final(); },
         "final Games: 0  Tokens: 0  Best: 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.notes), c.lines);
    }
}

}  // namespace
