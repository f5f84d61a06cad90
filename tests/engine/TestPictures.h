#pragma once

#include <cstdint>
#include <map>

#include "engine/BoardGeometry.h"
#include "engine/TemplateSet.h"
#include "imaging/CExtBitmap.h"
#include "imaging/PixelBuffer.h"

// Colours here are RGB values (0x00BBGGRR), as CExtBitmap::PixelAt gives them.
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;

// The colour at exactly `distance` (0 to 255) from black: red alone.
constexpr std::uint32_t Shade(int distance) {
    return static_cast<std::uint32_t>(distance);
}

// Pixel (x, y) of `picture`, y from the top, set to an RGB value.
void SetPixel(PixelBuffer& picture, int x, int y, std::uint32_t rgb);

// A width x height picture of one colour.
PixelBuffer FilledPicture(int width, int height, std::uint32_t rgb);

// Pictures by id, handed to the code under test through PictureLoader; an id without a
// picture loads as an empty template.
class PictureBook {
  public:
    void Add(std::uint16_t id, PixelBuffer picture) { pictures_[id] = std::move(picture); }
    TemplateLoader Loader() const;

  private:
    std::map<std::uint16_t, PixelBuffer> pictures_;
};

// A white capture to paint on. Painting a pixel that already has another colour fails the
// test, because two painted templates would then disturb each other.
class TestCapture {
  public:
    TestCapture(int width, int height) : picture_(FilledPicture(width, height, kWhite)) {}

    void Paint(Point at, std::uint32_t rgb);
    void Erase(Point at);
    CExtBitmap Bitmap() const;

  private:
    PixelBuffer picture_;
};
