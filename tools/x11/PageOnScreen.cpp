#include "tools/x11/PageOnScreen.h"

std::optional<::Point> FindPage(const PixelBuffer& picture, const PixelBuffer& page) {
    for (int top = 0; top + page.height <= picture.height && top < 200; ++top) {
        for (int left = 0; left + page.width <= picture.width && left < 20; ++left) {
            bool same = true;
            for (int y = 0; y < page.height && same; ++y) {
                for (int x = 0; x < page.width && same; ++x) {
                    same = (picture.at(left + x, top + y) & 0xFFFFFF) == page.at(x, y);
                }
            }
            if (same) {
                return ::Point{left, top};
            }
        }
    }
    return std::nullopt;
}
