#include "tests/x11/PixelDifference.h"

#include <cstdio>

std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected, int left,
                            int top) {
    if (!actual.consistent() || left + actual.width > expected.width ||
        top + actual.height > expected.height) {
        return "sizes do not fit";
    }
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (actual.at(x, y) != expected.at(left + x, top + y)) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d) is %06X instead of %06X", x, y,
                              actual.at(x, y), expected.at(left + x, top + y));
                return text;
            }
        }
    }
    return {};
}
