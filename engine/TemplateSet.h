#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "engine/BoardGeometry.h"
#include "imaging/CExtBitmap.h"
#include "imaging/PixelBuffer.h"

// White pixels of the reading and screen templates are not compared.
inline constexpr std::uint32_t kTemplateKey = 0xFFFFFF;

// Fills `bitmap` with the picture of bitmap `id`, leaving it empty when there is none.
using TemplateLoader = std::function<void(std::uint16_t id, CExtBitmap& bitmap)>;

// Gives the picture of bitmap `id`, or an empty picture when there is none.
using PictureSource = std::function<PixelBuffer(std::uint16_t id)>;

// Loads the program's own bitmaps with CExtBitmap::LoadFromResource.
TemplateLoader ResourceLoader();

// Loads pictures from `source`, so that tests can match templates made in memory.
TemplateLoader PictureLoader(PictureSource source);

// Whether `bitmap` matches with its top-left corner at `at` of `capture`, white pixels left out.
bool MatchesAt(const CExtBitmap& bitmap, const CExtBitmap& capture, Point at, int tolerance);

// Bitmap templates by resource id, each loaded once. An id without a picture keeps an empty
// template, and an empty template never matches.
class TemplateSet {
  public:
    TemplateSet(std::span<const std::uint16_t> ids, const TemplateLoader& load);

    // The template of `id`, which must be one of the ids given at construction.
    const CExtBitmap& operator[](std::uint16_t id) const;

    // Whether template `id` matches with its top-left corner at `at` of `capture`, white
    // pixels left out.
    bool Matches(std::uint16_t id, const CExtBitmap& capture, Point at, int tolerance) const;

  private:
    std::map<std::uint16_t, CExtBitmap> templates_;
};
