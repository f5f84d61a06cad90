#include "tools/art/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/art/Shapes.h"

namespace art {

namespace {

// Glyphs are drawn in units: capitals 10 high, small letters 7, descenders to -3, y up from
// the baseline, x from the glyph's left edge.
constexpr double kCapUnits = 10;
constexpr double kLetterGap = 2.2;
constexpr double kSpace = 3.2;

struct Segment {
    Vec a;
    Vec b;
};

struct Glyph {
    double width = 0;
    std::vector<Segment> strokes;
};

class GlyphBuilder {
  public:
    explicit GlyphBuilder(double width) { glyph_.width = width; }

    GlyphBuilder& Line(double x0, double y0, double x1, double y1) {
        glyph_.strokes.push_back({{x0, y0}, {x1, y1}});
        return *this;
    }
    GlyphBuilder& Dot(double x, double y) { return Line(x, y, x, y); }
    GlyphBuilder& Polyline(std::initializer_list<Vec> points) {
        for (auto it = points.begin(); it + 1 != points.end(); ++it) {
            Line(it->x, it->y, (it + 1)->x, (it + 1)->y);
        }
        return *this;
    }
    // The elliptic arc from angle `from` to angle `to` (degrees, counter-clockwise from +x).
    GlyphBuilder& Arc(double cx, double cy, double rx, double ry, double from, double to) {
        const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 7.5));
        Vec previous{};
        for (int i = 0; i <= steps; ++i) {
            const double angle = (from + (to - from) * i / steps) * std::numbers::pi / 180;
            const Vec point{cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
            if (i > 0) {
                glyph_.strokes.push_back({previous, point});
            }
            previous = point;
        }
        return *this;
    }
    Glyph Build() const { return glyph_; }

  private:
    Glyph glyph_;
};

Glyph Bowl(double width, double stemX, double stemBottom, double stemTop) {
    const double r = 3.5;
    return GlyphBuilder(width)
        .Arc(3.5, r, 3.5, r, 0, 360)
        .Line(stemX, stemBottom, stemX, stemTop)
        .Build();
}

Glyph GlyphFor(char c) {
    switch (c) {
        case 'A':
            return GlyphBuilder(7.4)
                .Polyline({{0, 0}, {3.7, 10}, {7.4, 0}})
                .Line(1.3, 3.4, 6.1, 3.4)
                .Build();
        case 'C':
            return GlyphBuilder(8.2).Arc(4.7, 5, 4.7, 5, 48, 312).Build();
        case 'E':
            return GlyphBuilder(5.6)
                .Polyline({{5.6, 10}, {0, 10}, {0, 0}, {5.6, 0}})
                .Line(0, 5.1, 5.0, 5.1)
                .Build();
        case 'H':
            return GlyphBuilder(6.8)
                .Line(0, 0, 0, 10)
                .Line(6.8, 0, 6.8, 10)
                .Line(0, 5.1, 6.8, 5.1)
                .Build();
        case 'P':
            return GlyphBuilder(6.0)
                .Polyline({{0, 0}, {0, 10}, {3.2, 10}})
                .Arc(3.2, 7.3, 2.8, 2.7, 90, -90)
                .Line(3.2, 4.6, 0, 4.6)
                .Build();
        case 'S':
            return GlyphBuilder(6.4)
                .Arc(3.2, 7.55, 3.0, 2.45, 25, 270)
                .Arc(3.2, 2.55, 3.2, 2.55, 90, -155)
                .Build();
        case 'a':
            return Bowl(7, 7, 0, 7);
        case 'd':
            return Bowl(7, 7, 0, 10.4);
        case 'e':
            return GlyphBuilder(7).Line(0, 3.5, 7, 3.5).Arc(3.5, 3.5, 3.5, 3.5, 0, 318).Build();
        case 'h':
            return GlyphBuilder(6.2)
                .Line(0, 0, 0, 10.4)
                .Arc(3.1, 3.9, 3.1, 3.1, 180, 0)
                .Line(6.2, 3.9, 6.2, 0)
                .Build();
        case 'i':
            return GlyphBuilder(0.8).Line(0.4, 0, 0.4, 7).Dot(0.4, 9.6).Build();
        case 'l':
            return GlyphBuilder(0.8).Line(0.4, 0, 0.4, 10.4).Build();
        case 'n':
            return GlyphBuilder(6.2)
                .Line(0, 0, 0, 7)
                .Arc(3.1, 3.9, 3.1, 3.1, 180, 0)
                .Line(6.2, 3.9, 6.2, 0)
                .Build();
        case 'o':
            return GlyphBuilder(7).Arc(3.5, 3.5, 3.5, 3.5, 0, 360).Build();
        case 'p':
            return GlyphBuilder(7).Arc(3.5, 3.5, 3.5, 3.5, 0, 360).Line(0, -3.2, 0, 7).Build();
        case 's':
            return GlyphBuilder(5.2)
                .Arc(2.6, 5.25, 2.4, 1.75, 25, 270)
                .Arc(2.6, 1.75, 2.6, 1.75, 90, -155)
                .Build();
        case 't':
            return GlyphBuilder(3.8)
                .Line(1.3, 9.6, 1.3, 1.6)
                .Arc(3.0, 1.6, 1.7, 1.6, 180, 270)
                .Line(0, 7, 3.8, 7)
                .Build();
        case 'u':
            return GlyphBuilder(6.2)
                .Line(0, 7, 0, 3.1)
                .Arc(3.1, 3.1, 3.1, 3.1, 180, 360)
                .Line(6.2, 0, 6.2, 7)
                .Build();
        case 'w':
            return GlyphBuilder(8.8)
                .Polyline({{0, 7}, {2.2, 0}, {4.4, 6.2}, {6.6, 0}, {8.8, 7}})
                .Build();
        case 'x':
            return GlyphBuilder(6.2).Line(0, 0, 6.2, 7).Line(0, 7, 6.2, 0).Build();
        case 'y':
            return GlyphBuilder(6.6).Line(0, 7, 3.3, 0).Line(6.6, 7, 1.8, -3.2).Build();
        default:
            return {};
    }
}

double Scale(const TextStyle& style) {
    return style.capHeight / kCapUnits;
}

// The strokes of `text` in pixels, and the width they span.
std::vector<Segment> Layout(std::string_view text, double left, double baseline,
                            const TextStyle& style, double* width) {
    const double scale = Scale(style);
    std::vector<Segment> strokes;
    double x = 0;
    bool first = true;
    for (const char c : text) {
        if (c == ' ') {
            x += kSpace;
            continue;
        }
        const Glyph glyph = GlyphFor(c);
        if (glyph.strokes.empty()) {
            continue;
        }
        if (!first) {
            x += kLetterGap;
        }
        first = false;
        for (const Segment& s : glyph.strokes) {
            strokes.push_back({{left + (x + s.a.x) * scale, baseline - s.a.y * scale},
                               {left + (x + s.b.x) * scale, baseline - s.b.y * scale}});
        }
        x += glyph.width;
    }
    *width = x * scale;
    return strokes;
}

}  // namespace

double TextWidth(std::string_view text, const TextStyle& style) {
    double width = 0;
    Layout(text, 0, 0, style, &width);
    return width + style.stroke;
}

void DrawText(Raster& raster, std::string_view text, double left, double baseline,
              const TextStyle& style) {
    double width = 0;
    const double half = style.stroke / 2;
    const std::vector<Segment> strokes = Layout(text, left + half, baseline, style, &width);
    raster.FillSolid(
        [&](double x, double y) {
            double nearest = 1e9;
            for (const Segment& s : strokes) {
                nearest = std::min(nearest, DistanceToSegment(x, y, s.a, s.b));
            }
            return nearest - half;
        },
        style.colour);
}

}  // namespace art
