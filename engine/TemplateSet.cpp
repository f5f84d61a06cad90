#include "engine/TemplateSet.h"

#include <utility>

TemplateLoader ResourceLoader() {
    return [](std::uint16_t id, CExtBitmap& bitmap) { bitmap.LoadFromResource(id); };
}

TemplateLoader PictureLoader(PictureSource source) {
    return [source = std::move(source)](std::uint16_t id, CExtBitmap& bitmap) {
        bitmap.LoadPixels(source(id));
    };
}

bool MatchesAt(const CExtBitmap& bitmap, const CExtBitmap& capture, Point at, int tolerance) {
    return bitmap.MatchAt(capture, at.x, at.y, kTemplateKey, tolerance) == 1;
}

TemplateSet::TemplateSet(std::span<const std::uint16_t> ids, const TemplateLoader& load) {
    for (const std::uint16_t id : ids) {
        load(id, templates_[id]);
    }
}

const CExtBitmap& TemplateSet::operator[](std::uint16_t id) const {
    // Asking for an id that the set was not given is a programming error; at() refuses it.
    return templates_.at(id);
}

bool TemplateSet::Matches(std::uint16_t id, const CExtBitmap& capture, Point at,
                          int tolerance) const {
    return MatchesAt((*this)[id], capture, at, tolerance);
}
