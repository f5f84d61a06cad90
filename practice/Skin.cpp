#include "practice/Skin.h"

#include <cassert>

namespace practice {

std::uint8_t AlphaOfPercent(int percent) {
    return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

int PercentOfAlpha(std::uint8_t alpha) {
    return (alpha * 100 + 127) / 255;
}

const SkinPicture& Skin::Picture(std::string_view name) const {
    const auto found = pictures_.find(name);
    assert(found != pictures_.end() && "a skin lacks a picture the game draws");
    return found->second;
}

void Skin::Set(const std::string& name, SkinPicture picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.AlphaAt(x, y) == 0) {
                picture.colour.at(x, y) = 0;
            }
        }
    }
    pictures_[name] = std::move(picture);
}

void DrawPicture(Canvas& canvas, const SkinPicture& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t alpha = picture.AlphaAt(x, y);
            if (alpha == 0) {
                continue;
            }
            const std::uint32_t p = picture.colour.at(x, y);
            const Rgb colour{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                             static_cast<int>(p & 0xFF)};
            canvas.Set(left + x, top + y,
                       alpha == 255
                           ? colour
                           : Mix(canvas.Get(left + x, top + y), colour, PercentOfAlpha(alpha)));
        }
    }
}

void DrawPicture(Canvas& canvas, const Skin& skin, std::string_view name, int left, int top) {
    DrawPicture(canvas, skin.Picture(name), left, top);
}

}  // namespace practice
