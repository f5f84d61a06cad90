#include "practice/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace practice {

Rgb Mix(Rgb a, Rgb b, int percent) {
    auto mix = [percent](int x, int y) { return x + (y - x) * percent / 100; };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

void Canvas::Set(int x, int y, Rgb colour) {
    x += originX_;
    y += originY_;
    if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) {
        return;
    }
    target_.at(x, y) =
        static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

Rgb Canvas::Get(int x, int y) const {
    x += originX_;
    y += originY_;
    if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) {
        return {};
    }
    const std::uint32_t p = target_.at(x, y);
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF)};
}

void Canvas::Fill(int left, int top, int width, int height, Rgb colour) {
    const int x0 = std::max(left + originX_, 0);
    const int x1 = std::min(left + width + originX_, target_.width);
    const int y0 = std::max(top + originY_, 0);
    const int y1 = std::min(top + height + originY_, target_.height);
    const auto pixel =
        static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = &target_.at(0, y);
        std::fill(row + x0, row + std::max(x0, x1), pixel);
    }
}

void Canvas::VerticalGradient(int left, int top, int width, int height, Rgb topColour,
                              Rgb bottomColour) {
    for (int y = 0; y < height; ++y) {
        const int percent = height > 1 ? y * 100 / (height - 1) : 0;
        Fill(left, top + y, width, 1, Mix(topColour, bottomColour, percent));
    }
}

void Canvas::Frame(int left, int top, int width, int height, Rgb colour) {
    Fill(left, top, width, 1, colour);
    Fill(left, top + height - 1, width, 1, colour);
    Fill(left, top, 1, height, colour);
    Fill(left + width - 1, top, 1, height, colour);
}

void Canvas::Diamond(int centreX, int centreY, int halfWidth, int halfHeight, Rgb colour) {
    // Row by row: |x - cx| * halfHeight + |y - cy| * halfWidth <= halfWidth * halfHeight.
    for (int dy = -halfHeight; dy <= halfHeight; ++dy) {
        const int reach =
            halfHeight == 0 ? halfWidth : halfWidth * (halfHeight - std::abs(dy)) / halfHeight;
        Fill(centreX - reach, centreY + dy, 2 * reach + 1, 1, colour);
    }
}

void Canvas::Disc(int centreX, int centreY, int radius, Rgb colour) {
    Ring(centreX, centreY, -1, radius, colour);
}

void Canvas::Ring(int centreX, int centreY, int innerRadius, int outerRadius, Rgb colour) {
    for (int y = -outerRadius; y <= outerRadius; ++y) {
        for (int x = -outerRadius; x <= outerRadius; ++x) {
            const int d2 = x * x + y * y;
            if (d2 <= outerRadius * outerRadius + outerRadius &&
                (innerRadius < 0 || d2 > innerRadius * innerRadius + innerRadius)) {
                Set(centreX + x, centreY + y, colour);
            }
        }
    }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

}  // namespace practice
