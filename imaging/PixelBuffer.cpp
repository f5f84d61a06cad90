#include "imaging/PixelBuffer.h"

#include <algorithm>
#include <cstdint>

PixelBuffer Crop(const PixelBuffer& source, int left, int top, int width, int height) {
    PixelBuffer region(width, height);
    // Only the columns that lie inside the source are copied; the rest stay black.
    const int firstX = std::clamp(left, 0, source.width);
    const int endX = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{left} + width, firstX, source.width));
    for (int y = 0; y < height && firstX < endX; ++y) {
        const std::int64_t sourceY = std::int64_t{top} + y;
        if (sourceY < 0 || sourceY >= source.height) {
            continue;
        }
        const std::uint32_t* from =
            source.pixels.data() +
            static_cast<std::size_t>(source.height - 1 - sourceY) * source.width + firstX;
        std::copy(from, from + (endX - firstX), &region.at(firstX - left, y));
    }
    return region;
}
