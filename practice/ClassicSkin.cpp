// Today's look of the practice game as a skin: every picture is drawn by the game's own art.
#include <functional>

#include "practice/BoardArt.h"
#include "practice/PageArt.h"
#include "practice/PracticeLayout.h"
#include "practice/ScoreFont.h"
#include "practice/ScreenArt.h"
#include "practice/Skin.h"
#include "practice/SkinCatalogue.h"
#include "practice/TileArt.h"
#include "practice/TileLooks.h"

namespace practice {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr int kPanelShadePercent = 60;
constexpr Rect kGameBox{0, 0, kGameWidth, kGameHeight};

// What `draw` draws inside `box` (in the coordinates `draw` uses), opaque, and nothing
// elsewhere. It is drawn twice, on black and on white: a pixel that comes out the same both
// times was drawn.
SkinPicture Drawn(Rect box, const std::function<void(Canvas&)>& draw) {
    SkinPicture picture(box.width(), box.height());
    PixelBuffer onBlack(box.width(), box.height());
    PixelBuffer onWhite(box.width(), box.height());
    onWhite.pixels.assign(onWhite.pixels.size(), 0xFFFFFF);
    Canvas black(onBlack, -box.left, -box.top);
    Canvas white(onWhite, -box.left, -box.top);
    draw(black);
    draw(white);
    picture.colour = onBlack;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            picture.AlphaAt(x, y) = onBlack.at(x, y) == onWhite.at(x, y) ? kOpaque : 0;
        }
    }
    return picture;
}

// Fills what `picture` leaves transparent with `colour`, mixed in by `percent` per cent.
void Tint(SkinPicture& picture, Rgb colour, int percent) {
    const auto pixel =
        static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.AlphaAt(x, y) == 0) {
                picture.colour.at(x, y) = pixel;
                picture.AlphaAt(x, y) = AlphaOfPercent(percent);
            }
        }
    }
}

SkinPicture GlyphPicture(const ScoreGlyph& glyph) {
    SkinPicture picture(glyph.Width(), glyph.Height());
    for (int y = 0; y < glyph.Height(); ++y) {
        for (int x = 0; x < glyph.Width(); ++x) {
            if (glyph.rows[y][x] == '#') {
                picture.colour.at(x, y) = 0xFFFFFF;
                picture.AlphaAt(x, y) = kOpaque;
            }
        }
    }
    return picture;
}

Skin BuildClassicSkin() {
    Skin skin;
    skin.Set(kPagePicture, Drawn({0, 0, kPageWidth, kPageHeight}, DrawClassicPage));
    skin.Set(kBoardPicture, Drawn(kGameBox, DrawClassicBoard));
    const Rect squareBox{-kSquareHalfWidth, 0, kSquarePictureWidth - kSquareHalfWidth,
                         kSquarePictureHeight};
    for (const TileLook& look : TileLooks()) {
        skin.Set(SquarePicture(look.drawnKind, look.look), Drawn(squareBox, [&](Canvas& c) {
                     DrawSquare(c, 0, 0, look.drawnKind, look.look);
                 }));
    }
    for (const int level : {2, 3}) {
        skin.Set(LevelPicture(level), Drawn({0, kLevelPictureTop, kLevelPictureWidth,
                                             kLevelPictureTop + kLevelPictureHeight},
                                            [&](Canvas& c) { DrawLevel(c, 0, 0, level); }));
    }
    for (int look = 0; look < kMarkLooks; ++look) {
        skin.Set(MarkPicture(look), Drawn({0, 0, kMarkPictureWidth, kMarkPictureHeight},
                                          [&](Canvas& c) { DrawMark(c, 0, 0, look); }));
    }
    for (int look = 0; look < kLastPickLooks; ++look) {
        skin.Set(LastPickPicture(look),
                 Drawn({-kLastPickPictureLeft, 0, kLastPickPictureWidth - kLastPickPictureLeft,
                        kLastPickPictureHeight},
                       [&](Canvas& c) { DrawLastPick(c, 0, 0, look); }));
    }
    skin.Set(kHandLabelsPicture, Drawn(kHandLabelsBox, DrawClassicHandLabels));
    skin.Set(kLampLitPicture, Drawn(kLampBox, [](Canvas& c) { DrawClassicLamp(c, true); }));
    skin.Set(kLampDarkPicture, Drawn(kLampBox, [](Canvas& c) { DrawClassicLamp(c, false); }));
    for (int look = 0; look < 2; ++look) {
        skin.Set(kFreePickPictures[look],
                 Drawn(kFreePickBoxes[look], [&](Canvas& c) { DrawClassicFreePick(c, look); }));
    }
    skin.Set(kLogoPicture, Drawn(kLogoBox, DrawClassicLogo));
    for (const SkinEntry& entry : SkinCatalogue()) {
        for (int i = 0; i <= static_cast<int>(Screen::PrizeWheel); ++i) {
            const auto screen = static_cast<Screen>(i);
            if (ScreenPicture(screen) != entry.name) {
                continue;
            }
            SkinPicture picture = Drawn(kGameBox, [&](Canvas& c) { DrawClassicScreen(c, screen); });
            if (IsEndOfGame(screen)) {
                Tint(picture, ClassicBannerTint(screen), kBannerTintPercent);
            }
            skin.Set(entry.name, std::move(picture));
        }
    }
    SkinPicture shade(kGameWidth, kGameHeight);
    Tint(shade, Rgb{0, 0, 0}, kPanelShadePercent);
    skin.Set(kPanelShadePicture, std::move(shade));
    for (int digit = 0; digit < 10; ++digit) {
        skin.Set(ResultDigitPicture(digit),
                 Drawn({0, 0, ResultDigitWidth(digit), ResultDigitHeight(digit)},
                       [&](Canvas& c) { DrawClassicResultDigit(c, 0, 0, digit); }));
    }
    for (const int style : {0, 1}) {
        skin.Set(ScorePanelPicture(style),
                 Drawn(kScorePanelBox, [&](Canvas& c) { DrawClassicScorePanel(c, style); }));
    }
    for (const ScoreGlyph& glyph : ScoreGlyphs()) {
        skin.Set(ScoreGlyphPicture(glyph), GlyphPicture(glyph));
    }
    return skin;
}

}  // namespace

const Skin& ClassicSkin() {
    static const Skin skin = BuildClassicSkin();
    return skin;
}

}  // namespace practice
