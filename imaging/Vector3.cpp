#include "imaging/Vector3.h"

namespace {

Vector3 ColourPoint(std::uint32_t rgb) {
    Vector3 point;
    point.Set(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return point;
}

}  // namespace

double ColorDistance(std::uint32_t c1, std::uint32_t c2) {
    return (ColourPoint(c1) - ColourPoint(c2)).Length();
}
