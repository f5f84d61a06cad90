#include "tools/PngFile.h"

#include <png.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Writes a PNG of the given colour type whose rows `fillRow` puts into the row buffer.
bool WriteRows(const std::string& path, int width, int height, int colourType, int channels,
               const std::function<void(int y, png_byte* row)>& fillRow) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(width) * channels);
    // libpng reports errors by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        fillRow(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file.release()) == 0;
}

}  // namespace

bool WritePng(const std::string& path, const PixelBuffer& picture) {
    if (picture.empty() || !picture.consistent()) {
        return false;
    }
    return WriteRows(path, picture.width, picture.height, PNG_COLOR_TYPE_RGB, 3,
                     [&](int y, png_byte* row) {
                         for (int x = 0; x < picture.width; ++x) {
                             const std::uint32_t p = picture.at(x, y);
                             row[3 * x] = static_cast<png_byte>(p >> 16);
                             row[3 * x + 1] = static_cast<png_byte>(p >> 8);
                             row[3 * x + 2] = static_cast<png_byte>(p);
                         }
                     });
}

bool WritePngRgba(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != rowBytes * height) {
        return false;
    }
    return WriteRows(path, width, height, PNG_COLOR_TYPE_RGBA, 4, [&](int y, png_byte* row) {
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * y), rowBytes, row);
    });
}

std::optional<RgbaPicture> ReadPngRgba(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}
