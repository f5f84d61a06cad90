#include "tests/imaging/BmpFixture.h"

namespace {

void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<unsigned char> MakeBmpFile(const PixelBuffer& picture, int bitsPerPixel, bool topDown) {
    const int stride = (picture.width * bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * picture.height);
    std::vector<unsigned char> file;
    file.push_back('B');
    file.push_back('M');
    Put(file, 54 + imageSize, 4);
    Put(file, 0, 4);
    Put(file, 54, 4);
    Put(file, 40, 4);
    Put(file, static_cast<std::uint32_t>(picture.width), 4);
    Put(file, static_cast<std::uint32_t>(topDown ? -picture.height : picture.height), 4);
    Put(file, 1, 2);
    Put(file, static_cast<std::uint32_t>(bitsPerPixel), 2);
    Put(file, 0, 4);
    Put(file, imageSize, 4);
    Put(file, 3780, 4);
    Put(file, 3780, 4);
    Put(file, 0, 4);
    Put(file, 0, 4);
    for (int row = 0; row < picture.height; ++row) {
        const int stored = topDown ? picture.height - 1 - row : row;
        const std::size_t rowStart = file.size();
        for (int x = 0; x < picture.width; ++x) {
            Put(file, picture.pixels[static_cast<std::size_t>(stored) * picture.width + x],
                bitsPerPixel / 8);
        }
        file.resize(rowStart + stride, 0);
    }
    return file;
}

PixelBuffer MakePicture(const std::vector<std::vector<std::uint32_t>>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = height == 0 ? 0 : static_cast<int>(rowsTopFirst[0].size());
    PixelBuffer picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = rowsTopFirst[y][x];
            // Stored as bytes blue, green, red: 0x00RRGGBB.
            picture.at(x, y) = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        }
    }
    return picture;
}
