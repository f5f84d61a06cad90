#include "vision/TemplateSearch.h"

#include <algorithm>
#include <cstdint>

#include "imaging/PixelBuffer.h"
#include "vision/ColourTolerance.h"
#include "vision/ImageAnalysis.h"
#include "vision/Snapshot.h"

namespace {

// The pixels searched: `width` x `height` pixels of `picture` from (left, top), which all lie
// inside it.
struct Region {
    const PixelBuffer* picture = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    const std::uint32_t* Row(int y) const { return RowFromTop(*picture, top + y) + left; }
};

// The area of the snapshot, read in place when the snapshot holds all of it; otherwise a copy
// with black outside the window, kept in `copy`. Empty (width 0) for an area that CropRegion
// refuses.
Region AreaOfSnapshot(const InclusiveRect& area, PixelBuffer& copy) {
    const std::int64_t width = std::int64_t{area.right} - area.left + 1;
    const std::int64_t height = std::int64_t{area.bottom} - area.top + 1;
    if (width > 0 && height > 0 && width <= kMaxAreaSide && height <= kMaxAreaSide) {
        EnsureSnapshotHolds({area.left, area.top, area.right + 1, area.bottom + 1});
        const PixelBuffer& snapshot = Snapshot();
        const Point origin = SnapshotOrigin();
        const int left = area.left - origin.x;
        const int top = area.top - origin.y;
        if (left >= 0 && top >= 0 && left + width <= snapshot.width &&
            top + height <= snapshot.height) {
            return {&snapshot, left, top, static_cast<int>(width), static_cast<int>(height)};
        }
    }
    copy = CropRegion(kNoWindow, area);
    return {&copy, 0, 0, copy.width, copy.height};
}

// The colours within the match tolerance of one template pixel, as a test cheap enough to run
// on every position of a large area: each channel, less its lowest allowed value, must be at
// most the width of the allowed range (the subtraction wraps round for values below it).
class PixelRange {
  public:
    PixelRange(std::uint32_t pixel, int tolerance) {
        const Channels c = PixelChannels(pixel);
        const int values[] = {c.blue, c.green, c.red};
        for (int i = 0; i < 3; ++i) {
            const int low = std::max(values[i] - tolerance, 0);
            const int high = std::min(values[i] + tolerance, 255);
            empty_ = empty_ || low > high;
            low_[i] = static_cast<std::uint32_t>(low);
            span_[i] = static_cast<std::uint32_t>(high - low);
        }
    }
    bool Empty() const { return empty_; }
    // 1 when the pixel lies in the range, else 0.
    std::uint32_t Contains(std::uint32_t pixel) const {
        return static_cast<std::uint32_t>((pixel & 0xFF) - low_[0] <= span_[0]) &
               static_cast<std::uint32_t>(((pixel >> 8) & 0xFF) - low_[1] <= span_[1]) &
               static_cast<std::uint32_t>(((pixel >> 16) & 0xFF) - low_[2] <= span_[2]);
    }

  private:
    std::uint32_t low_[3] = {};
    std::uint32_t span_[3] = {};
    bool empty_ = false;
};

// Whether the template placed with its top-left pixel at (x, y) of the region has at most
// `allowance` unequal pixels. It gives up as soon as the allowance is used up.
bool Passes(const Region& region, const PixelBuffer& templ, int x, int y, int tolerance,
            int allowance) {
    int unequal = 0;
    for (int row = 0; row < templ.height; ++row) {
        const std::uint32_t* wanted = RowFromTop(templ, row);
        const std::uint32_t* seen = region.Row(y + row) + x;
        for (int column = 0; column < templ.width; ++column) {
            if (!WithinTolerance(PixelChannels(seen[column]), PixelChannels(wanted[column]),
                                 tolerance) &&
                ++unequal > allowance) {
                return false;
            }
        }
    }
    return unequal <= allowance;
}

// Positions are tried in blocks of this many: a block whose pixels all differ from the
// template's top-left pixel is passed over in one go, in a loop the compiler turns into vector
// instructions.
constexpr int kBlock = 64;

// The first x from `x` on, below `end`, whose pixel of `row` lies in `range`; `end` when none.
int NextCandidate(const std::uint32_t* row, int x, int end, const PixelRange& range) {
    while (end - x >= kBlock) {
        std::uint32_t hits = 0;
        for (int i = 0; i < kBlock; ++i) {
            hits |= range.Contains(row[x + i]);
        }
        if (hits != 0) {
            break;
        }
        x += kBlock;
    }
    while (x < end && range.Contains(row[x]) == 0) {
        ++x;
    }
    return x;
}

// The first position (rows from the top, each from the left) of `templ` in `region` with at
// most `allowance` unequal pixels; false when there is none.
bool FirstPosition(const PixelBuffer& templ, const Region& region, int tolerance, int allowance,
                   Point& position) {
    const int columns = region.width - templ.width + 1;
    const int rows = region.height - templ.height + 1;
    // With no unequal pixel allowed, only positions whose top-left pixel matches can pass.
    const PixelRange first(RowFromTop(templ, 0)[0], tolerance);
    if (allowance == 0 && first.Empty()) {
        return false;
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* row = region.Row(y);
        for (int x = 0; x < columns; ++x) {
            if (allowance == 0) {
                x = NextCandidate(row, x, columns, first);
                if (x == columns) {
                    break;
                }
            }
            if (Passes(region, templ, x, y, tolerance, allowance)) {
                position = {x, y};
                return true;
            }
        }
    }
    return false;
}

// The part of `area` where the template can overlap at least one pixel that a capture of the
// whole window holds. Positions wholly off the screen show nothing of the window, and leaving
// them out keeps the search of a window far larger than the screen as small as the screen.
InclusiveRect OnScreenPositions(const InclusiveRect& area, const PixelBuffer& templ) {
    const ScreenRect whole = SnapshotWhole();
    const auto clamp = [](std::int64_t value, std::int64_t low, std::int64_t high) {
        return static_cast<int>(std::max(low, std::min(value, high)));
    };
    // Each side moves inward, never out: an area that misses the screen ends up empty.
    return {clamp(std::int64_t{whole.left} - templ.width + 1, area.left, area.right + 1),
            clamp(std::int64_t{whole.top} - templ.height + 1, area.top, area.bottom + 1),
            clamp(std::int64_t{whole.right} + templ.width - 2, area.left - 1, area.right),
            clamp(std::int64_t{whole.bottom} + templ.height - 2, area.top - 1, area.bottom)};
}

// The first position of `templ` in `area` of the snapshot with at most `allowance` unequal
// pixels; its centre goes to `found`.
bool Search(const PixelBuffer& templ, const InclusiveRect& area, int allowance, Point& found) {
    // An empty template would "match" anywhere, so a missing bitmap must not be searched.
    if (templ.empty() || !templ.consistent()) {
        return false;
    }
    PixelBuffer copy;
    const InclusiveRect searched = OnScreenPositions(area, templ);
    const Region region = AreaOfSnapshot(searched, copy);
    if (region.width <= 0 || region.height <= 0 || templ.width > region.width ||
        templ.height > region.height) {
        return false;
    }
    Point at;
    if (!FirstPosition(templ, region, MatchTolerance(), allowance, at)) {
        return false;
    }
    found = {searched.left + at.x + templ.width / 2, searched.top + at.y + templ.height / 2};
    return true;
}

// trunc(percent / 100 x width x height) in single precision. A limit beyond every pixel allows
// them all and a negative (or NaN) one allows nothing, so the conversion never overflows.
int LooseAllowance(float allowedPercent, BitmapSize size) {
    const float limit =
        allowedPercent / 100.0f * static_cast<float>(size.width) * static_cast<float>(size.height);
    const int pixels = size.width * size.height;
    if (limit >= static_cast<float>(pixels)) {
        return pixels;
    }
    return limit > -1.0f ? static_cast<int>(limit) : -1;
}

}  // namespace

bool FindTemplate(WindowHandle /*source*/, std::uint16_t resourceId, Point& found,
                  const InclusiveRect& area) {
    return Search(LoadBitmapResource(resourceId), area, 0, found);
}

bool FindTemplateLoose(WindowHandle /*source*/, std::uint16_t resourceId, Point& found,
                       const InclusiveRect& area, float allowedPercent) {
    const PixelBuffer templ = LoadBitmapResource(resourceId);
    return Search(templ, area, LooseAllowance(allowedPercent, GetBitmapSize(templ)), found);
}

bool TemplateShowsAt(const PixelBuffer& picture, const PixelBuffer& templ, Point topLeft,
                     int tolerance) {
    if (templ.empty() || !templ.consistent() || !picture.consistent() || topLeft.x < 0 ||
        topLeft.y < 0 || topLeft.x + templ.width > picture.width ||
        topLeft.y + templ.height > picture.height) {
        return false;
    }
    const Region region{&picture, topLeft.x, topLeft.y, templ.width, templ.height};
    return Passes(region, templ, 0, 0, tolerance, 0);
}
