#include "practice/ScreenFlow.h"

#include "practice/Random.h"

namespace practice {

std::vector<ScreenStep> ScreensAfterGame(std::uint32_t seed) {
    Random random(seed);
    const Screen endOfGame = kEndOfGameScreens[random.Below(kEndOfGameScreens.size())];
    std::vector<ScreenStep> steps = {
        {endOfGame, kEndOfGameMs},
        {Screen::Results, kResultsMs},
        {Screen::ScorePanel, 0},
        {Screen::PlayAgain, 0},
    };

    std::vector<Screen> intermediates(kIntermediateScreens.begin(), kIntermediateScreens.end());
    random.Shuffle(intermediates);
    intermediates.resize(random.Between(kMinIntermediates, kMaxIntermediates));
    for (Screen screen : intermediates) {
        steps.push_back({screen, random.Between(kIntermediateMinMs, kIntermediateMaxMs)});
    }
    return steps;
}

}  // namespace practice
