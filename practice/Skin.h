#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/PixelBuffer.h"
#include "practice/Canvas.h"

// A skin is how the practice game looks: one picture for every part the game draws (squares,
// overlays, indicators, screens, digits, the page). The game's geometry stays the game's: each
// picture has a fixed size and is put at a fixed place, so a skin changes only the pixels.

namespace practice {

// One picture of a skin: colours and, per pixel, an alpha from 0 (nothing drawn) to 255 (the
// colour replaces what lies below). A pixel in between mixes its colour into what lies below by
// round(alpha x 100 / 255) per cent, the way the game darkens the board behind its banners.
struct SkinPicture {
    PixelBuffer colour;
    std::vector<std::uint8_t> alpha;  // rows from the top

    SkinPicture() = default;
    SkinPicture(int width, int height)
        : colour(width, height), alpha(static_cast<std::size_t>(width) * height, 0) {}
    int width() const { return colour.width; }
    int height() const { return colour.height; }
    std::uint8_t& AlphaAt(int x, int y) { return alpha[static_cast<std::size_t>(y) * width() + x]; }
    std::uint8_t AlphaAt(int x, int y) const {
        return alpha[static_cast<std::size_t>(y) * width() + x];
    }
    friend bool operator==(const SkinPicture& a, const SkinPicture& b) {
        return a.colour.width == b.colour.width && a.colour.height == b.colour.height &&
               a.colour.pixels == b.colour.pixels && a.alpha == b.alpha;
    }
};

// The alpha that mixes by `percent` per cent, and back.
std::uint8_t AlphaOfPercent(int percent);
int PercentOfAlpha(std::uint8_t alpha);

class Skin {
  public:
    // The picture of that name; every name of SkinCatalogue() is present in a complete skin.
    const SkinPicture& Picture(std::string_view name) const;
    bool Has(std::string_view name) const { return pictures_.find(name) != pictures_.end(); }
    // Keeps `picture` under `name`. A transparent pixel keeps no colour (it becomes black), so
    // that whatever an image editor leaves there counts for nothing.
    void Set(const std::string& name, SkinPicture picture);
    const std::map<std::string, SkinPicture, std::less<>>& Pictures() const { return pictures_; }

  private:
    std::map<std::string, SkinPicture, std::less<>> pictures_;
};

// Today's look of the practice game, drawn by the game's own art; the same pictures are
// committed as practice/skins/classic.
const Skin& ClassicSkin();

// Draws `picture` with its top-left pixel at (left, top) of the canvas.
void DrawPicture(Canvas& canvas, const SkinPicture& picture, int left, int top);

// Draws the named picture of `skin` at (left, top).
void DrawPicture(Canvas& canvas, const Skin& skin, std::string_view name, int left, int top);

}  // namespace practice
