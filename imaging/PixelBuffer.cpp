#include "imaging/PixelBuffer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

// The positions [first, end) of a line `length` long, placed at `at`, that lie in [0, room).
struct Span {
    int first;
    int end;
};

Span Overlap(int at, int length, int room) {
    const std::int64_t first = std::clamp<std::int64_t>(-std::int64_t{at}, 0, length);
    const std::int64_t end = std::clamp<std::int64_t>(std::int64_t{room} - at, first, length);
    return {static_cast<int>(first), static_cast<int>(end)};
}

}  // namespace

PixelBuffer Crop(const PixelBuffer& source, int left, int top, int width, int height) {
    assert(width >= 0 && height >= 0);
    PixelBuffer region(width, height);
    CropInto(source, left, top, region);
    return region;
}

void CropInto(const PixelBuffer& source, int left, int top, PixelBuffer& region) {
    if (!source.consistent() || !region.consistent()) {
        std::fill(region.pixels.begin(), region.pixels.end(), std::uint32_t{0});
        return;
    }
    // Only the part that lies inside the source is copied; the rest is black.
    const Span columns = Overlap(left, region.width, source.width);
    const Span rows = Overlap(top, region.height, source.height);
    if (columns.first != 0 || columns.end != region.width || rows.first != 0 ||
        rows.end != region.height) {
        std::fill(region.pixels.begin(), region.pixels.end(), std::uint32_t{0});
    }
    for (int y = rows.first; y < rows.end && columns.first < columns.end; ++y) {
        const std::uint32_t* from = RowFromTop(source, top + y) + (left + columns.first);
        std::copy(from, from + (columns.end - columns.first),
                  RowFromTop(region, y) + columns.first);
    }
}

void Paste(PixelBuffer& target, const PixelBuffer& picture, int left, int top) {
    if (!target.consistent() || !picture.consistent()) {
        return;
    }
    const Span columns = Overlap(left, picture.width, target.width);
    const Span rows = Overlap(top, picture.height, target.height);
    for (int y = rows.first; y < rows.end && columns.first < columns.end; ++y) {
        const std::uint32_t* from = RowFromTop(picture, y) + columns.first;
        std::copy(from, from + (columns.end - columns.first),
                  RowFromTop(target, top + y) + (left + columns.first));
    }
}
