#include "tools/skins/DaylightSkin.h"

#include <array>
#include <cstdlib>
#include <string>

#include "practice/PracticeLayout.h"
#include "practice/ScoreFont.h"
#include "practice/ScreenArt.h"
#include "practice/SkinCatalogue.h"
#include "practice/TileLooks.h"

namespace {

using practice::Rgb;
using practice::SkinPicture;

constexpr std::uint8_t kOpaque = 255;

Rgb RgbOf(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

std::uint32_t PixelOf(Rgb colour) {
    return static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

// One to one, so looks that differ in the classic skin differ here too.
Rgb Turned(Rgb c) {
    return {255 - c.blue, 255 - c.red, 255 - c.green};
}

void TurnColours(SkinPicture& picture) {
    for (std::uint32_t& pixel : picture.colour.pixels) {
        pixel = PixelOf(Turned(RgbOf(pixel)));
    }
}

// Faint diagonal pinstripes over a background.
void Pinstripe(SkinPicture& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((x + y) % 7 == 0) {
                std::uint32_t& pixel = picture.colour.at(x, y);
                pixel = PixelOf(practice::Mix(RgbOf(pixel), Rgb{90, 80, 60}, 14));
            }
        }
    }
}

// The square's icon (9 x 9, 15 left of and 23 below the top corner) upside down, and the
// body's left and right corners cut off. What tells the looks apart stays where it was.
void ReshapeSquare(SkinPicture& picture) {
    const int left = practice::kSquareHalfWidth - 15;
    const int top = 23;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 9; ++x) {
            std::swap(picture.colour.at(left + x, top + y),
                      picture.colour.at(left + x, top + 8 - y));
            std::swap(picture.AlphaAt(left + x, top + y), picture.AlphaAt(left + x, top + 8 - y));
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::abs(x - practice::kSquareHalfWidth) > 33) {
                picture.AlphaAt(x, y) = 0;
            }
        }
    }
}

void FlipUpsideDown(SkinPicture& picture) {
    for (int y = 0; y < picture.height() / 2; ++y) {
        const int other = picture.height() - 1 - y;
        for (int x = 0; x < picture.width(); ++x) {
            std::swap(picture.colour.at(x, y), picture.colour.at(x, other));
            std::swap(picture.AlphaAt(x, y), picture.AlphaAt(x, other));
        }
    }
}

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper
// left), g (middle) as bits 0-6.
constexpr std::array<int, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A seven-segment digit filling the box (left, top, width, height) of the picture with `ink`;
// `paper` fills the rest of the box unless it is transparent (alpha 0).
void DrawSegments(SkinPicture& picture, int left, int top, int width, int height, int digit,
                  std::uint32_t ink, std::uint32_t paper, std::uint8_t paperAlpha) {
    const int segments = kSegments[digit];
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const int middle = top + (height - 1) / 2;
    const int stroke = width >= 7 ? 2 : 1;
    const auto on = [&](int bit) { return (segments >> bit & 1) != 0; };
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool leftColumn = x < left + stroke;
            const bool rightColumn = x > right - stroke;
            const bool upper = y <= middle;
            const bool lower = y >= middle;
            const bool inked = (y == top && on(0)) || (y == bottom && on(3)) ||
                               (y == middle && on(6)) || (rightColumn && upper && on(1)) ||
                               (rightColumn && lower && on(2)) || (leftColumn && lower && on(4)) ||
                               (leftColumn && upper && on(5));
            picture.colour.at(x, y) = inked ? ink : paper;
            picture.AlphaAt(x, y) = inked ? kOpaque : paperAlpha;
        }
    }
}

bool IsBackground(const std::string& name) {
    return name == practice::kPagePicture || name == practice::kBoardPicture ||
           (name.rfind("screen-", 0) == 0 && name.find("end-of-game") == std::string::npos);
}

}  // namespace

practice::Skin DaylightSkin() {
    practice::Skin skin = practice::ClassicSkin();
    for (const auto& [name, classic] : practice::ClassicSkin().Pictures()) {
        SkinPicture picture = classic;
        TurnColours(picture);
        if (IsBackground(name)) {
            Pinstripe(picture);
        }
        skin.Set(name, std::move(picture));
    }
    for (const practice::TileLook& look : practice::TileLooks()) {
        SkinPicture picture = skin.Picture(practice::SquarePicture(look.drawnKind, look.look));
        ReshapeSquare(picture);
        skin.Set(practice::SquarePicture(look.drawnKind, look.look), std::move(picture));
    }
    for (int look = 0; look < 7; ++look) {
        SkinPicture picture = skin.Picture(practice::MarkPicture(look));
        FlipUpsideDown(picture);
        skin.Set(practice::MarkPicture(look), std::move(picture));
    }
    const std::uint32_t plate = PixelOf(Turned(Rgb{8, 12, 8}));
    for (const int level : {2, 3}) {
        SkinPicture picture(practice::kLevelPictureWidth, practice::kLevelPictureHeight);
        DrawSegments(picture, 0, 0, picture.width(), picture.height(), 8, plate, plate, kOpaque);
        DrawSegments(picture, 2, 1, 6, 9, level, PixelOf(Rgb{200, 30, 60}), plate, kOpaque);
        skin.Set(practice::LevelPicture(level), std::move(picture));
    }
    const std::uint32_t ink = PixelOf(Turned(practice::kDigitInk));
    const std::uint32_t paper = PixelOf(Turned(practice::kDigitPaper));
    for (int digit = 0; digit < 10; ++digit) {
        SkinPicture picture(practice::ResultDigitWidth(digit), practice::ResultDigitHeight(digit));
        DrawSegments(picture, 0, 0, picture.width(), picture.height(), digit, ink, paper, kOpaque);
        skin.Set(practice::ResultDigitPicture(digit), std::move(picture));
    }
    for (const practice::ScoreGlyph& glyph : practice::ScoreGlyphs()) {
        // The first and last columns stay blank, as in every score font.
        SkinPicture picture(glyph.Width(), glyph.Height());
        DrawSegments(picture, 1, 0, glyph.Width() - 2, glyph.Height(), glyph.digit - '0',
                     PixelOf(Rgb{20, 24, 40}), 0, 0);
        skin.Set(practice::ScoreGlyphPicture(glyph), std::move(picture));
    }
    return skin;
}
