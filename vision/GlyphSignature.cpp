#include "vision/GlyphSignature.h"

#include <cstddef>

#include "imaging/CxImage.h"
#include "vision/ColourTolerance.h"

std::vector<std::int32_t> GlyphSignature(const CxImage& isolated, std::uint32_t keyColour) {
    std::vector<std::int32_t> signature;
    // Glyphs have a few runs a row; reserving room for them spares most reallocations.
    signature.reserve(8 * static_cast<std::size_t>(isolated.GetHeight()) + 1);
    const std::uint8_t* rows = isolated.GetRow(0);
    const int width = isolated.GetWidth();
    const int height = isolated.GetHeight();
    const BgrBytes key = BgrBytes::Of(ColourChannels(keyColour));
    for (int y = 0; rows != nullptr && y < height; ++y) {
        // The image stores its bottom line first.
        const std::uint8_t* row =
            rows + static_cast<std::size_t>(height - 1 - y) * isolated.GetStride();
        bool inKey = key.Matches(row);
        std::int32_t run = 0;
        for (int x = 0; x < width; ++x) {
            const bool isKey = key.Matches(row + 3 * static_cast<std::size_t>(x));
            if (isKey != inKey) {
                signature.push_back(run);
                inKey = isKey;
                run = 0;
            }
            ++run;
        }
        signature.push_back(run);
        signature.push_back(kRowEnd);
    }
    signature.push_back(kSignatureEnd);
    return signature;
}

std::string SignatureText(std::span<const std::int32_t> signature) {
    std::string text;
    for (const std::int32_t entry : signature) {
        text += ',';
        text += std::to_string(entry);
    }
    return text;
}
