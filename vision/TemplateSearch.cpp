#include "vision/TemplateSearch.h"

#include "imaging/PixelBuffer.h"
#include "vision/ColourTolerance.h"
#include "vision/ImageAnalysis.h"
#include "vision/Snapshot.h"

namespace {

// Whether the template placed with its top-left pixel at (x, y) of the region has at most
// `allowance` unequal pixels. It gives up as soon as the allowance is used up.
bool Passes(const PixelBuffer& region, const PixelBuffer& templ, int x, int y, int tolerance,
            int allowance) {
    int unequal = 0;
    for (int row = 0; row < templ.height; ++row) {
        const std::uint32_t* wanted = RowFromTop(templ, row);
        const std::uint32_t* seen = RowFromTop(region, y + row) + x;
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

// The first position of `templ` in `region` with at most `allowance` unequal pixels; its centre
// goes to `found`.
bool Search(const PixelBuffer& templ, const PixelBuffer& region, const InclusiveRect& area,
            int allowance, Point& found) {
    // An empty template would "match" anywhere, so a missing bitmap must not be searched.
    if (templ.empty() || region.empty() || templ.width > region.width ||
        templ.height > region.height) {
        return false;
    }
    const int tolerance = MatchTolerance();
    for (int y = 0; y <= region.height - templ.height; ++y) {
        for (int x = 0; x <= region.width - templ.width; ++x) {
            if (Passes(region, templ, x, y, tolerance, allowance)) {
                found = {area.left + x + templ.width / 2, area.top + y + templ.height / 2};
                return true;
            }
        }
    }
    return false;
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

bool FindTemplate(WindowHandle source, std::uint16_t resourceId, Point& found,
                  const InclusiveRect& area) {
    return Search(LoadBitmapResource(resourceId), CropRegion(source, area), area, 0, found);
}

bool FindTemplateLoose(WindowHandle source, std::uint16_t resourceId, Point& found,
                       const InclusiveRect& area, float allowedPercent) {
    const PixelBuffer templ = LoadBitmapResource(resourceId);
    return Search(templ, CropRegion(source, area), area,
                  LooseAllowance(allowedPercent, GetBitmapSize(templ)), found);
}
