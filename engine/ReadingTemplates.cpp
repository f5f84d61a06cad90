#include "engine/ReadingTemplates.h"

namespace {

constexpr std::uint16_t kOtherIds[] = {
    // Levels 2 and 3.
    5108, 5109,
    // Pieces of the mark overlay.
    5111, 5112, 5113, 5114, 5115, 5120, 5141,
    // Last-pick marker, no-last-pick indicator, free-pick indicators.
    5116, 5117, 5118, 5119, 5142, 5144,
    // Details that tell tile kinds apart.
    5122, 5123, 5124, 153, 5126, 5127, 5128, 5129, 5130, 5131, 5132, 5133, 5134, 5135, 5136, 5137,
    5138, 5139, 5140};

}  // namespace

ReadingTemplates::ReadingTemplates(const TemplateLoader& load) : others_(kOtherIds, load) {
    for (int slot = 0; slot < kLoadedTileSlots; ++slot) {
        load(static_cast<std::uint16_t>(kFirstTileId + slot), tiles_[slot]);
    }
}

const CExtBitmap& ReadingTemplates::Tile(int slot) const {
    // A slot outside the table is a programming error; at() refuses it.
    return tiles_.at(slot);
}

const CExtBitmap& ReadingTemplates::operator[](std::uint16_t id) const {
    if (id >= kFirstTileId && id < kFirstTileId + kTileSlots) {
        return tiles_[id - kFirstTileId];
    }
    return others_[id];
}

bool ReadingTemplates::Matches(std::uint16_t id, const CExtBitmap& capture, Point at,
                               int tolerance) const {
    return MatchesAt((*this)[id], capture, at, tolerance);
}
