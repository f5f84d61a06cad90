// Prints how well the board reading survives colour shifts: for each shift, how many random
// positions read exactly, and the first position that did not. With --skin DIR the positions are
// drawn in the skin in that folder.
//   reading_figures [POSITIONS] [--skin DIR]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/BoardReader.h"
#include "engine/ReadingTemplates.h"
#include "tools/ReadingHarness.h"
#include "tools/SkinFolder.h"

int main(int argc, char** argv) {
    int positions = 2000;
    std::string skinFolder;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--skin" && i + 1 < argc) {
            skinFolder = argv[++i];
        } else {
            positions = std::atoi(argv[i]);
        }
    }
    const SkinFolder skin = SkinFromOption(skinFolder);
    if (!skin.skin) {
        std::fprintf(stderr, "reading_figures: %s\n", skin.error.c_str());
        return 2;
    }
    const ReadingTemplates templates;
    const BoardReader reader(templates);
    std::printf("%d random positions per shift, skin %s\n\nshift  exact  first failure\n",
                positions, skin.name.c_str());
    for (int units = 0; units <= 40; units += units < 10 ? 2 : 5) {
        int exact = 0;
        int firstFailure = 0;
        PixelBuffer capture;
        for (int seed = 1; seed <= positions; ++seed) {
            const practice::GameState position = harness::RandomPosition(seed);
            harness::DrawCapture(position, capture, *skin.skin);
            harness::ShiftColours(capture, units, seed);
            const bool same = harness::Differences(harness::ExpectedReading(position),
                                                   harness::ReadCapture(reader, capture))
                                  .empty();
            exact += same ? 1 : 0;
            if (!same && firstFailure == 0) {
                firstFailure = seed;
            }
        }
        std::printf("%5d  %5d  %s\n", units, exact,
                    firstFailure == 0 ? "-" : ("seed " + std::to_string(firstFailure)).c_str());
    }
    return 0;
}
