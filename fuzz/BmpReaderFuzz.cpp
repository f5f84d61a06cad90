// Feeds any bytes to the BMP reader and hands what it decodes to the image types built on it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imaging/BmpReader.h"
#include "imaging/CExtBitmap.h"
#include "imaging/CxImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = ReadBmp(std::span(data, size));
    if (!picture) {
        return 0;
    }
    if (!picture->consistent() || picture->empty()) {
        std::abort();
    }
    CxImage image;
    if (!image.CreateFromBitmap(*picture) ||
        image.ToBitmap().pixels.size() != picture->pixels.size()) {
        std::abort();
    }
    CExtBitmap bitmap;
    if (!bitmap.LoadPixels(*picture)) {
        std::abort();
    }
    return 0;
}
