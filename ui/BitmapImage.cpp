#include "ui/BitmapImage.h"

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
