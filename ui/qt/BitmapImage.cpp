#include "ui/qt/BitmapImage.h"

#include "imaging/CExtBitmap.h"
#include "res/BitmapTable.h"

QImage BitmapImage(int id) {
    if (id < 0 || id > 0xFFFF) {
        return {};
    }
    const auto bytes = FindBitmapResource(static_cast<std::uint16_t>(id));
    if (bytes.empty()) {
        return {};
    }
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

QImage ToImage(const CExtBitmap& bitmap) {
    const auto size = bitmap.GetSize();
    if (size.width <= 0 || size.height <= 0) {
        return {};
    }
    QImage image(size.width, size.height, QImage::Format_RGB32);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t rgb = bitmap.PixelAt(x, y);
            image.setPixel(x, y, qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
        }
    }
    return image;
}

QImage KeyedByTopLeft(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, 0);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    // Every pixel is opaque or wholly clear, so it is premultiplied already: in the form a
    // window's surface takes, the picture is drawn without a conversion at every paint.
    keyed.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return keyed;
}
