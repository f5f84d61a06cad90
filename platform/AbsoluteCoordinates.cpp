#include "platform/AbsoluteCoordinates.h"

#include <algorithm>
#include <cstdint>

int NormalisedFromPixel(int pixel, int screenSize) {
    if (screenSize <= 1) {
        return 0;
    }
    return static_cast<int>(65535.0 / (screenSize - 1) * pixel);
}

int PixelFromNormalised(int normalised, int screenSize) {
    if (screenSize <= 1) {
        return 0;
    }
    const std::int64_t clamped = std::clamp(normalised, 0, 65535);
    const std::int64_t span = screenSize - 1;
    return static_cast<int>((clamped * span + 65535 / 2) / 65535);
}
