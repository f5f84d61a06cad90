#pragma once

#include <cmath>
#include <cstdint>

// A colour as a point in space: x is red, y green and z blue.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    void Zero() { x = y = z = 0; }
    void Set(double red, double green, double blue) {
        x = red;
        y = green;
        z = blue;
    }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }

    friend Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
};

// The Euclidean distance between two RGB values (0x00BBGGRR).
double ColorDistance(std::uint32_t c1, std::uint32_t c2);
// Its square, exact in whole numbers: for a whole number d, ColorDistance < d exactly when this
// is < d * d. The order of the channels does not matter; bits above the low 24 are left out.
// Inline: the template searches call it for every pixel they compare.
inline std::int32_t SquaredColorDistance(std::uint32_t c1, std::uint32_t c2) {
    const auto channel = [](std::uint32_t c, int shift) {
        return static_cast<std::int32_t>((c >> shift) & 0xFF);
    };
    const std::int32_t d0 = channel(c1, 0) - channel(c2, 0);
    const std::int32_t d1 = channel(c1, 8) - channel(c2, 8);
    const std::int32_t d2 = channel(c1, 16) - channel(c2, 16);
    return d0 * d0 + d1 * d1 + d2 * d2;
}
