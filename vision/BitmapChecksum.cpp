#include "vision/BitmapChecksum.h"

#include <array>
#include <cstddef>

#include "imaging/CxImage.h"

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t value = n;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1) != 0 ? 0xEDB88320U ^ (value >> 1) : value >> 1;
        }
        table[n] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t BitmapChecksum(const CxImage& image) {
    std::uint32_t key = 0xFFFFFFFFU;
    const std::uint8_t* rows = image.GetRow(0);
    if (image.HasPalette() || rows == nullptr) {
        return key;
    }
    const int height = image.GetHeight();
    const std::size_t rowBytes = static_cast<std::size_t>(image.GetWidth()) * 3;
    for (int y = 0; y < height; ++y) {
        // The image stores its bottom line first; the key reads from the top.
        const std::uint8_t* row =
            rows + static_cast<std::size_t>(height - 1 - y) * image.GetStride();
        for (std::size_t i = 0; i < rowBytes; ++i) {
            key = ~(kCrcTable[(key ^ row[i]) & 0xFF] ^ (key >> 8));
        }
    }
    return key;
}
