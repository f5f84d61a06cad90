#include "practice/PracticeRenderer.h"

#include "practice/BoardArt.h"
#include "practice/PageArt.h"
#include "practice/ScreenArt.h"

namespace practice {

namespace {

constexpr int kScoreFonts = 4;

// The game rectangle on its own, so that nothing drawn for the game reaches the page.
PixelBuffer RenderGameArea(const PracticeGame& game) {
    PixelBuffer area(kGameWidth, kGameHeight);
    Canvas canvas(area);
    const GameState& state = game.Rules().State();
    const Screen screen = game.CurrentScreen();
    const int result = game.Results().empty() ? 0 : game.Results().back();
    if (screen == Screen::Board) {
        DrawBoardScreen(canvas, state);
    } else if (screen == Screen::ScorePanel) {
        // The finished board, dimmed, while the site shows the score beside it.
        DrawBoardOnly(canvas, state);
        for (int y = 0; y < kGameHeight; ++y) {
            for (int x = 0; x < kGameWidth; ++x) {
                canvas.Set(x, y, Mix(canvas.Get(x, y), Rgb{0, 0, 0}, 60));
            }
        }
    } else {
        DrawScreen(canvas, screen, state, result);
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

PixelBuffer RenderPage(const PracticeGame& game) {
    PixelBuffer page(kPageWidth, kPageHeight);
    Canvas canvas(page);
    DrawPage(canvas);
    Paste(page, RenderGameArea(game), kGameInPage.x, kGameInPage.y);
    if (game.CurrentScreen() == Screen::ScorePanel) {
        const int result = game.Results().empty() ? 0 : game.Results().back();
        DrawScorePanel(canvas, result, (game.GameNumber() - 1) % kScoreFonts,
                       game.GameNumber() % 2);
    }
    return Zoomed(page, game.ZoomPercent());
}

}  // namespace practice
