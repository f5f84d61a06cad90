#pragma once

#include <array>
#include <cstdint>

#include "engine/BoardGeometry.h"
#include "engine/TemplateSet.h"
#include "imaging/CExtBitmap.h"

// The templates that read the playing board: the tile-template table, the overlays (level,
// mark, last pick and the free-pick and no-last-pick indicators) and the details that tell
// tile kinds apart. All are loaded once, at construction.
class ReadingTemplates {
  public:
    // Slot k of the tile-template table holds bitmap 3000 + k; only slots 0-36 are loaded.
    static constexpr int kTileSlots = 76;
    static constexpr std::uint16_t kFirstTileId = 3000;
    static constexpr int kLoadedTileSlots = 37;

    explicit ReadingTemplates(const TemplateLoader& load = ResourceLoader());

    // Slot `slot` (0 to 75) of the tile-template table.
    const CExtBitmap& Tile(int slot) const;

    // Template `id`: an id from 3000 to 3075 names its tile-table slot, any other id must be one
    // of the overlay or detail templates.
    const CExtBitmap& operator[](std::uint16_t id) const;

    // Whether template `id` matches at `at` of `capture`, white pixels left out.
    bool Matches(std::uint16_t id, const CExtBitmap& capture, Point at, int tolerance) const;

  private:
    std::array<CExtBitmap, kTileSlots> tiles_;
    TemplateSet others_;
};
