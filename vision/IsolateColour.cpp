#include "vision/IsolateColour.h"

#include <cassert>
#include <cstddef>

#include "imaging/CxImage.h"
#include "vision/ColourTolerance.h"

bool IsolateColour(CxImage& image, std::uint32_t textColour, std::uint32_t keyColour,
                   int tolerance) {
    // The readers make every image from a 32-bit picture, so it never has a palette.
    assert(!image.HasPalette());
    std::uint8_t* rows = image.GetRow(0);
    if (rows == nullptr) {
        return false;
    }
    const ChannelRange textRange(ColourChannels(textColour), tolerance);
    const BgrBytes text = BgrBytes::Of(ColourChannels(textColour));
    const BgrBytes key = BgrBytes::Of(ColourChannels(keyColour));
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(image.GetWidth());
    const std::size_t stride = image.GetStride();
    bool found = false;
    for (std::int32_t y = 0; y < image.GetHeight(); ++y) {
        std::uint8_t* row = rows + static_cast<std::size_t>(y) * stride;
        for (std::uint8_t* pixel = row; pixel != row + rowBytes; pixel += 3) {
            const bool isText = textRange.Contains(pixel);
            (isText ? text : key).StoreAt(pixel);
            found = found || isText;
        }
    }
    return found;
}
