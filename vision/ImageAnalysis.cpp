#include "vision/ImageAnalysis.h"

#include <algorithm>
#include <cstdint>

#include "res/BitmapPictures.h"
#include "vision/ColourTolerance.h"
#include "vision/Snapshot.h"

PixelBuffer CropRegion(WindowHandle /*source*/, const InclusiveRect& area) {
    const std::int64_t width = std::int64_t{area.right} - area.left + 1;
    const std::int64_t height = std::int64_t{area.bottom} - area.top + 1;
    if (width <= 0 || height <= 0 || width > kMaxAreaSide || height > kMaxAreaSide) {
        return {};
    }
    EnsureSnapshotHolds({area.left, area.top, area.right + 1, area.bottom + 1});
    const Point origin = SnapshotOrigin();
    return Crop(Snapshot(), area.left - origin.x, area.top - origin.y, static_cast<int>(width),
                static_cast<int>(height));
}

PixelBuffer LoadBitmapResource(std::uint16_t resourceId) {
    return LoadBitmapPicture(resourceId).value_or(PixelBuffer{});
}

BitmapSize GetBitmapSize(const PixelBuffer& bitmap) {
    return {bitmap.width, bitmap.height};
}

int CountColour(WindowHandle source, std::uint32_t colour, const InclusiveRect& area,
                int tolerance) {
    const Channels wanted = ColourChannels(colour);
    const PixelBuffer region = CropRegion(source, area);
    return static_cast<int>(
        std::count_if(region.pixels.begin(), region.pixels.end(), [&](std::uint32_t pixel) {
            return WithinTolerance(PixelChannels(pixel), wanted, tolerance);
        }));
}
