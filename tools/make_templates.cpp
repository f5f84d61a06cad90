// Cuts every template the reader matches out of the practice game's own rendering and writes
// them as <id>.bmp files into the folder given on the command line (res/bitmaps to renew
// them). Tile looks, overlays and indicators are cut from the game rectangle, the screens'
// strips from each screen, and the marks by which the game is found from the page. Where a
// template shows an overlay on top of other pictures, only the overlay's own pixels are kept
// and the rest is white, the colour the matcher skips.
#include <cstdio>
#include <functional>
#include <string>

#include "imaging/CxImage.h"
#include "practice/BoardArt.h"
#include "practice/Canvas.h"
#include "practice/GameState.h"
#include "practice/PageArt.h"
#include "practice/PracticeLayout.h"
#include "practice/ScreenArt.h"
#include "practice/TileArt.h"
#include "practice/TileLooks.h"

namespace {

using namespace practice;

constexpr std::uint32_t kKeyWhite = 0xFFFFFF;

// The square the tile templates are cut from, somewhere in the middle of the board.
constexpr int kRow = 2;
constexpr int kCol = 3;

PixelBuffer Render(int width, int height, const std::function<void(Canvas&)>& draw) {
    PixelBuffer picture(width, height);
    Canvas canvas(picture);
    draw(canvas);
    return picture;
}

PixelBuffer RenderGame(const std::function<void(Canvas&)>& draw) {
    return Render(kGameWidth, kGameHeight, draw);
}

// An empty board with one square drawn over it, the way the board screen draws squares.
PixelBuffer BoardWith(const std::function<void(Canvas&, Point top)>& drawOnSquare) {
    return RenderGame([&](Canvas& game) {
        DrawBoardOnly(game, GameState{});
        drawOnSquare(game, SquareTop(kRow, kCol));
    });
}

// The pixels of `with` that differ from `without`; white where they are the same.
PixelBuffer CropDifference(const PixelBuffer& with, const PixelBuffer& without, int x, int y,
                           int width, int height) {
    PixelBuffer cut = Crop(with, x, y, width, height);
    const PixelBuffer under = Crop(without, x, y, width, height);
    for (std::size_t i = 0; i < cut.pixels.size(); ++i) {
        if (cut.pixels[i] == under.pixels[i]) {
            cut.pixels[i] = kKeyWhite;
        }
    }
    return cut;
}

class Writer {
  public:
    explicit Writer(std::string folder) : folder_(std::move(folder)) {}

    void Save(int id, const PixelBuffer& picture) {
        CxImage image;
        const std::string path = folder_ + "/" + std::to_string(id) + ".bmp";
        if (!image.CreateFromBitmap(picture) || !image.SaveAs(path, CxImage::kFormatBmp)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

  private:
    std::string folder_;
    bool failed_ = false;
};

void CutTileLooks(Writer& out) {
    const Point top = SquareTop(kRow, kCol);
    const Point p{top.x - 16, top.y + 20};
    const Point q{p.x + 26, p.y + 6};
    for (const TileLook& look : TileLooks()) {
        const PixelBuffer board = BoardWith([&](Canvas& game, Point at) {
            DrawSquare(game, at.x, at.y, look.drawnKind, look.look);
        });
        const Point at = look.anchor == LookAnchor::P ? p : q;
        out.Save(look.templateId, Crop(board, at.x, at.y, look.width, look.height));
    }
    // Slot 20 of the tile table is never consulted; it holds a piece of the board's rim.
    out.Save(3020, Crop(BoardWith([](Canvas&, Point) {}), 4, 228, 12, 12));
}

void CutOverlays(Writer& out) {
    const auto tile = [](Canvas& game, Point at) { DrawSquare(game, at.x, at.y, 1, 0); };
    const PixelBuffer plainTile = BoardWith(tile);
    const Point top = SquareTop(kRow, kCol);
    const auto overlay = [&](int id, int width, int height,
                             const std::function<void(Canvas&, Point)>& draw) {
        const PixelBuffer with = BoardWith([&](Canvas& game, Point at) {
            tile(game, at);
            draw(game, at);
        });
        out.Save(id, CropDifference(with, plainTile, top.x, top.y, width, height));
    };
    overlay(5108, 10, 18, [](Canvas& game, Point at) { DrawLevel(game, at.x, at.y, 2); });
    overlay(5109, 10, 18, [](Canvas& game, Point at) { DrawLevel(game, at.x, at.y, 3); });

    const int markIds[kMarkLooks] = {5111, 5112, 5113, 5114, 5115, 5120, 5141};
    const int markWidths[kMarkLooks] = {19, 24, 24, 24, 15, 24, 15};
    for (int look = 0; look < kMarkLooks; ++look) {
        overlay(markIds[look], markWidths[look], look == 0 ? 5 : 6,
                [look](Canvas& game, Point at) { DrawMark(game, at.x, at.y, look); });
    }

    // The last pick lies on an empty square.
    const auto empty = [](Canvas& game, Point at) { DrawSquare(game, at.x, at.y, 0, 0); };
    const PixelBuffer emptySquare = BoardWith(empty);
    const struct {
        int id, width, height;
    } markers[] = {{5116, 3, 14}, {5117, 2, 21}, {5118, 2, 3}};
    for (int look = 0; look < 3; ++look) {
        const PixelBuffer with = BoardWith([&](Canvas& game, Point at) {
            empty(game, at);
            DrawLastPick(game, at.x, at.y, look);
        });
        out.Save(markers[look].id, CropDifference(with, emptySquare, top.x, top.y,
                                                  markers[look].width, markers[look].height));
    }
}

void CutIndicators(Writer& out) {
    GameState start;
    start.current = 1;
    start.next = 2;
    const PixelBuffer board = RenderGame([&](Canvas& game) { DrawBoardScreen(game, start); });
    out.Save(5119, Crop(board, 118, 64, 2, 12));
    out.Save(130, Crop(board, 463, 10, 5, 3));

    GameState free = start;
    free.lastRow = 1;
    free.lastCol = 1;
    free.freePick = true;
    for (int picks : {0, 1}) {  // the two free-pick looks
        free.picks = picks;
        const PixelBuffer shown = RenderGame([&](Canvas& game) { DrawBoardScreen(game, free); });
        if (FreePickLookOf(free) == 0) {
            out.Save(5142, Crop(shown, 365, 13, 28, 2));
        } else {
            out.Save(5144, Crop(shown, 362, 20, 15, 3));
        }
    }
}

void CutScreens(Writer& out) {
    GameState finished;
    const auto screen = [&](Screen which) {
        return RenderGame([&](Canvas& game) { DrawScreen(game, which, finished, 123); });
    };
    const struct {
        int id;
        Screen screen;
        int x, y, width, height;
    } strips[] = {
        {5026, Screen::PlayAgain, 285, 407, 11, 2},
        {5052, Screen::RoomList, 48, 114, 5, 4},
        {5143, Screen::RoomJoin, 184, 226, 16, 3},
        {5145, Screen::TableWait, 240, 107, 27, 2},
        {5060, Screen::Loading, 16, 12, 4, 3},
        {5053, Screen::Connecting, 187, 270, 14, 2},
        {5062, Screen::Results, 53, 132, 5, 3},
        {617, Screen::DailyBonus, 34, 192, 3, 5},
        {587, Screen::Tips, 60, 118, 5, 6},
        {5030, Screen::Advert, 55, 128, 5, 7},
        {5031, Screen::AdvertEnd, 60, 98, 3, 5},
        {5050, Screen::News, 61, 5, 2, 6},
        {5100, Screen::Badges, 168, 138, 9, 3},
        {5102, Screen::PrizeWheel, 65, 180, 5, 3},
        {138, Screen::EndOfGameA, 184, 111, 17, 1},
        {5146, Screen::EndOfGameC, 156, 244, 24, 2},
        // Strips that no screen test consults, kept with the set: titles of three screens.
        {593, Screen::Results, 190, 32, 20, 3},
        {5085, Screen::TableWait, 160, 32, 39, 2},
        {5064, Screen::RoomList, 220, 32, 9, 3},
    };
    for (const auto& strip : strips) {
        out.Save(strip.id, Crop(screen(strip.screen), strip.x, strip.y, strip.width, strip.height));
    }
    const Rect ok = OkButton();
    out.Save(5056, Crop(screen(Screen::PlayAgain), ok.left, ok.top, ok.width(), ok.height()));

    // Each digit on its own, from the end-of-game screen's digit font.
    for (int digit = 0; digit <= 9; ++digit) {
        const PixelBuffer shown = RenderGame([&](Canvas& game) {
            game.Fill(0, 0, 40, 20, kDigitPaper);
            DrawResultDigits(game, 2, 2, digit);
        });
        out.Save(2000 + digit,
                 Crop(shown, 2, 2, ResultDigitWidth(digit), ResultDigitHeight(digit)));
    }
}

void CutPageMarks(Writer& out) {
    const PixelBuffer page =
        Render(kPageWidth, kPageHeight, [](Canvas& canvas) { DrawClassicPage(canvas); });
    const int cx = kGameInPage.x + kReferenceCentre.x;
    const int cy = kGameInPage.y + kReferenceCentre.y;
    out.Save(152, Crop(page, cx - 5, cy - 5, 11, 11));
    out.Save(988, Crop(page, kSiteMarkerInPage.x, kSiteMarkerInPage.y, 23, 23));
    for (int style : {0, 1}) {
        const PixelBuffer panel = Render(kPageWidth, kPageHeight, [&](Canvas& canvas) {
            DrawClassicPage(canvas);
            DrawScorePanel(canvas, 0, 0, style);
        });
        if (style == 0) {
            out.Save(154, Crop(panel, cx - 3, cy - 11, 7, 23));
        } else {
            out.Save(155, Crop(panel, cx - 4, cy - 11, 8, 23));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    Writer out(argv[1]);
    CutTileLooks(out);
    CutOverlays(out);
    CutIndicators(out);
    CutScreens(out);
    CutPageMarks(out);
    return out.failed() ? 1 : 0;
}
