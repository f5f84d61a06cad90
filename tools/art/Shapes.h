#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Signed distance functions of the shapes the art is made of: negative inside, in pixels.
namespace art {

struct Vec {
    double x = 0;
    double y = 0;
};

inline double DistanceToSegment(double px, double py, Vec a, Vec b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

inline auto Disc(double cx, double cy, double radius) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

// The rectangle from (left, top) to (right, bottom) with corners of the given radius.
inline auto RoundedRect(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        const double cx = (left + right) / 2;
        const double cy = (top + bottom) / 2;
        const double qx = std::abs(x - cx) - ((right - left) / 2 - radius);
        const double qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
               radius;
    };
}

// A convex polygon with its corners in clockwise order on screen (y down).
inline auto ConvexPolygon(std::vector<Vec> corners) {
    return [corners = std::move(corners)](double x, double y) {
        double outside = -1e9;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec a = corners[i];
            const Vec b = corners[(i + 1) % corners.size()];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Positive on the outer side of the edge.
            const double side = ((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / length;
            outside = std::max(outside, side);
        }
        return outside;
    };
}

// The part of `shape` that lies outside `hole`.
template <class Shape, class Hole>
auto Minus(Shape shape, Hole hole) {
    return [=](double x, double y) { return std::max(shape(x, y), -hole(x, y)); };
}

// A band of the given width around the shape's outline, inside it.
template <class Shape>
auto Outline(Shape shape, double width) {
    return [=](double x, double y) {
        const double d = shape(x, y);
        return std::max(d, -d - width);
    };
}

}  // namespace art
