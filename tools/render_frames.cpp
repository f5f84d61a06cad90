// Plays a little of the practice game and saves what it shows as PNG files, to look at: the
// board, the end-of-game screen, the score panel and the play-again screen. With --skin DIR
// the game wears the skin in that folder.
#include <cstdio>
#include <string>

#include "practice/PracticeGame.h"
#include "practice/PracticeRenderer.h"
#include "tools/PngFile.h"
#include "tools/SkinFolder.h"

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

bool Save(const PracticeGame& game, const practice::Skin& skin, const std::string& folder,
          const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    const bool saved = WritePng(path, practice::RenderPage(game, skin));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.c_str());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const bool skinGiven = argc == 4 && std::string(argv[2]) == "--skin";
    if (argc != 2 && !skinGiven) {
        std::fprintf(stderr, "usage: %s <output folder> [--skin DIR]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const SkinFolder loaded = SkinFromOption(skinGiven ? argv[3] : "");
    if (!loaded.skin) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 2;
    }
    const practice::Skin& skin = *loaded.skin;
    PracticeGame game(2026);
    bool saved = Save(game, skin, folder, "board-start");
    for (int i = 0; i < 6; ++i) {
        PlayOneLegalPick(game);
    }
    saved = Save(game, skin, folder, "board-playing") && saved;
    while (game.CurrentScreen() == Screen::Board) {
        PlayOneLegalPick(game);
    }
    saved = Save(game, skin, folder, "end-of-game") && saved;
    while (game.CurrentScreen() != Screen::ScorePanel) {
        game.Advance(100);
    }
    saved = Save(game, skin, folder, "score-panel") && saved;
    const practice::Rect button = practice::ScorePanelButton();
    game.PrimaryClick(
        {practice::kGameInPage.x + button.left + 5, practice::kGameInPage.y + button.top + 5});
    saved = Save(game, skin, folder, "play-again") && saved;
    return saved ? 0 : 1;
}
