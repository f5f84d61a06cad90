#include "practice/PracticeRenderer.h"

#include "practice/BoardArt.h"
#include "practice/PageArt.h"
#include "practice/ScreenArt.h"
#include "practice/SkinCatalogue.h"

namespace practice {

namespace {

constexpr int kScoreFontCount = 4;

// The game rectangle on its own, so that nothing drawn for the game reaches the page.
PixelBuffer RenderGameArea(const PracticeGame& game, const Skin& skin) {
    PixelBuffer area(kGameWidth, kGameHeight);
    Canvas canvas(area);
    const GameState& state = game.Rules().State();
    const Screen screen = game.CurrentScreen();
    const int result = game.Results().empty() ? 0 : game.Results().back();
    if (screen == Screen::Board) {
        DrawBoardScreen(canvas, state, skin);
    } else if (screen == Screen::ScorePanel) {
        // The finished board, dimmed, while the site shows the score beside it.
        DrawBoardOnly(canvas, state, skin);
        DrawPicture(canvas, skin, kPanelShadePicture, 0, 0);
    } else {
        DrawScreen(canvas, screen, state, result, skin);
    }
    return area;
}

PixelBuffer Zoomed(const PixelBuffer& page, int percent) {
    if (percent == 100) {
        return page;
    }
    PixelBuffer zoomed(page.width, page.height);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            zoomed.at(x, y) = page.at(x * 100 / percent, y * 100 / percent);
        }
    }
    return zoomed;
}

}  // namespace

PixelBuffer RenderPage(const PracticeGame& game, const Skin& skin) {
    PixelBuffer page(kPageWidth, kPageHeight);
    Canvas canvas(page);
    DrawPicture(canvas, skin, kPagePicture, 0, 0);
    Paste(page, RenderGameArea(game, skin), kGameInPage.x, kGameInPage.y);
    if (game.CurrentScreen() == Screen::ScorePanel) {
        const int result = game.Results().empty() ? 0 : game.Results().back();
        DrawScorePanel(canvas, result, (game.GameNumber() - 1) % kScoreFontCount,
                       game.GameNumber() % 2, skin);
    }
    return Zoomed(page, game.ZoomPercent());
}

}  // namespace practice
