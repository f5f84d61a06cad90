#include "tools/art/IconArt.h"

#include "tools/art/Shapes.h"

namespace art {

namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kTileTop{52, 62, 84};
constexpr Rgba kTileBottom{18, 21, 29};
constexpr Rgba kRim{8, 10, 14};
constexpr Rgba kWhite{255, 255, 255};

// Square colours, in the order the diamond is filled from its top corner.
constexpr Rgba kSquareColours[] = {
    {73, 193, 67},  {243, 205, 70}, {214, 74, 66},  {70, 124, 236}, {255, 230, 90},
    {160, 92, 190}, {40, 180, 190}, {232, 140, 60}, {73, 193, 67},
};

}  // namespace

Raster DrawProgramIcon(int size) {
    const double s = size;
    Raster icon(size, size, kClear);
    const double inset = size <= 16 ? 0.5 : s * 0.04;
    const auto tile = RoundedRect(inset, inset, s - inset, s - inset, s * 0.2);
    icon.Fill(tile, [&](double, double y) { return Mix(kTileTop, kTileBottom, y / s); });
    icon.FillSolid(Outline(tile, size <= 24 ? 1 : s / 48), WithAlpha(kRim, 0.8));

    const int n = size <= 24 ? 2 : 3;
    const double step = n == 2 ? s * 0.2 : s * 0.14;
    const double radius = n == 2 ? s * 0.15 : s * 0.095;
    const double centreY = s / 2 - (n - 1) * step;
    // The board under the squares, from 32 pixels up.
    if (n == 3) {
        const double reach = 2 * step + radius * 1.25;
        const auto board = ConvexPolygon({{s / 2, s / 2 - reach},
                                          {s / 2 + reach, s / 2},
                                          {s / 2, s / 2 + reach},
                                          {s / 2 - reach, s / 2}});
        icon.FillSolid(board, Rgba{70, 76, 90});
        icon.FillSolid([&](double x, double y) { return board(x, y) + s / 40; }, Rgba{44, 49, 60});
    }
    // A diamond of n x n squares, drawn as discs; with three rows the middle one carries
    // the hint ring.
    int colour = 0;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const double x = s / 2 + (row - col) * step;
            const double y = centreY + (row + col) * step;
            const Rgba c = kSquareColours[colour++ % 9];
            icon.Fill(Disc(x, y, radius), [&](double, double py) {
                return Mix(Lighten(c, 0.25), c, (py - y + radius) / (2 * radius));
            });
            if (size >= 48) {
                icon.FillSolid(Outline(Disc(x, y, radius), s / 96), WithAlpha(kRim, 0.5));
            }
        }
    }
    if (n == 3) {
        const double ring = s * 0.035;
        icon.FillSolid(Outline(Disc(s / 2, s / 2, radius + ring * 1.6), ring), kWhite);
    }
    return icon;
}

Raster DrawFolderIcon() {
    Raster icon(16, 16, kClear);
    constexpr Rgba kBack{196, 146, 44};
    constexpr Rgba kFront{250, 204, 92};
    constexpr Rgba kEdge{122, 84, 16};
    // The back of the folder with its tab, then the opened front flap leaning out.
    const auto back = [](double x, double y) {
        return std::min(RoundedRect(1, 3, 13, 14, 1.5)(x, y), RoundedRect(1, 2, 7, 5, 1)(x, y));
    };
    icon.FillSolid(back, kEdge);
    icon.FillSolid([&](double x, double y) { return back(x, y) + 1; }, kBack);
    const auto front = ConvexPolygon({{4, 7}, {15, 7}, {13, 14}, {1, 14}});
    icon.FillSolid(front, kEdge);
    icon.Fill([&](double x, double y) { return front(x, y) + 1; },
              [&](double, double y) { return Mix(Lighten(kFront, 0.2), kFront, (y - 7) / 6); });
    return icon;
}

Raster DrawPlayIcon() {
    Raster icon(16, 16, kClear);
    const auto triangle = ConvexPolygon({{3, 2}, {14, 8}, {3, 14}});
    icon.FillSolid(triangle, Rgba{140, 24, 20});
    icon.Fill([&](double x, double y) { return triangle(x, y) + 1; },
              [](double, double y) {
                  return Mix(Rgba{246, 96, 80}, Rgba{206, 40, 32}, y / 16);
              });
    return icon;
}

}  // namespace art
