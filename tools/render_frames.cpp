// Plays a little of the practice game and saves what it shows as PNG files, to look at: the
// board, the end-of-game screen, the score panel and the play-again screen.
#include <cstdio>
#include <string>

#include "practice/PracticeGame.h"
#include "practice/PracticeRenderer.h"
#include "tools/PngFile.h"

namespace {

using practice::PracticeGame;
using practice::Screen;

// The page point in the middle of square (row, col).
practice::Point SquareCentre(int row, int col) {
    const practice::Point top = practice::SquareTop(row, col);
    return {practice::kGameInPage.x + top.x, practice::kGameInPage.y + top.y + 35};
}

void PlayOneLegalPick(PracticeGame& game) {
    const auto picks = game.Rules().LegalPicks();
    if (!picks.empty()) {
        game.SecondaryClick(SquareCentre(picks.front().row, picks.front().col));
    }
}

bool Save(const PracticeGame& game, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    const bool saved = WritePng(path, practice::RenderPage(game));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.c_str());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    PracticeGame game(2026);
    bool saved = Save(game, folder, "board-start");
    for (int i = 0; i < 6; ++i) {
        PlayOneLegalPick(game);
    }
    saved = Save(game, folder, "board-playing") && saved;
    while (game.CurrentScreen() == Screen::Board) {
        PlayOneLegalPick(game);
    }
    saved = Save(game, folder, "end-of-game") && saved;
    while (game.CurrentScreen() != Screen::ScorePanel) {
        game.Advance(100);
    }
    saved = Save(game, folder, "score-panel") && saved;
    const practice::Rect button = practice::ScorePanelButton();
    game.PrimaryClick(
        {practice::kGameInPage.x + button.left + 5, practice::kGameInPage.y + button.top + 5});
    saved = Save(game, folder, "play-again") && saved;
    return saved ? 0 : 1;
}
