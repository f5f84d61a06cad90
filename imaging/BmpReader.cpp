#include "imaging/BmpReader.h"

#include <cstdint>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 1 << 15;

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::optional<PixelBuffer> ReadBmp(std::span<const unsigned char> file) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t pixelOffset = ReadU32(file, 10);
    const std::uint32_t headerSize = ReadU32(file, 14);
    const auto width = static_cast<std::int32_t>(ReadU32(file, 18));
    const auto storedHeight = static_cast<std::int32_t>(ReadU32(file, 22));
    const std::uint16_t planes = ReadU16(file, 26);
    const std::uint16_t bitsPerPixel = ReadU16(file, 28);
    const std::uint32_t compression = ReadU32(file, 30);
    if (headerSize < kInfoHeaderSize || planes != 1 || compression != 0 ||
        (bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return std::nullopt;
    }
    // A negative height stores the rows top-down.
    const bool topDown = storedHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(storedHeight) : storedHeight;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    const std::int64_t bytesPerPixel = bitsPerPixel / 8;
    const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    if (pixelOffset < kFileHeaderSize + headerSize ||
        static_cast<std::int64_t>(file.size()) < pixelOffset + stride * height) {
        return std::nullopt;
    }

    PixelBuffer picture(width, static_cast<int>(height));
    for (std::int64_t row = 0; row < height; ++row) {
        const std::int64_t bottomUpRow = topDown ? height - 1 - row : row;
        const unsigned char* source = file.data() + pixelOffset + row * stride;
        std::uint32_t* target = picture.pixels.data() + bottomUpRow * width;
        for (std::int64_t x = 0; x < width; ++x, source += bytesPerPixel) {
            target[x] = source[0] | (source[1] << 8) | (source[2] << 16);
        }
    }
    return picture;
}
