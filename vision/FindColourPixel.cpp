#include "vision/FindColourPixel.h"

#include <algorithm>
#include <cstddef>

#include "imaging/CxImage.h"
#include "vision/ColourTolerance.h"
#include "vision/Snapshot.h"

Point FindColourPixel(const CxImage& image, std::uint32_t colour, int left, int top, int right,
                      int bottom, RowScan direction) {
    const int height = image.GetHeight();
    const int firstColumn = std::max(left, 0);
    const int endColumn = std::min(right, static_cast<int>(image.GetWidth()));
    const int firstRow = std::max(top, 0);
    const int endRow = std::min(bottom, height);
    const std::uint8_t* rows = image.GetRow(0);
    if (rows == nullptr || firstColumn >= endColumn || firstRow >= endRow) {
        return {-1, -1};
    }
    const ChannelRange wanted(ColourChannels(colour), MatchTolerance());
    const int count = endRow - firstRow;
    for (int step = 0; step < count; ++step) {
        const int y = direction == RowScan::kFromTop ? firstRow + step : endRow - 1 - step;
        // The image stores its bottom line first.
        const std::uint8_t* row =
            rows + static_cast<std::size_t>(height - 1 - y) * image.GetStride();
        for (int x = firstColumn; x < endColumn; ++x) {
            if (wanted.Contains(row + 3 * static_cast<std::size_t>(x))) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}
