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
