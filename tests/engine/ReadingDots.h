#pragma once

#include <cstdint>
#include <map>

#include "engine/BoardGeometry.h"
#include "engine/ReadingTemplates.h"
#include "tests/engine/TestPictures.h"

// Synthetic reading templates. Each compares one black pixel, its dot, at an offset of its
// own (at most 9 right and 6 down), so that any set of them can be painted into one capture
// without disturbing the others. 3003 and 3007 get no picture, as in the program.
class ReadingDots {
  public:
    ReadingDots();

    const ReadingTemplates& Templates() const { return templates_; }

    // Paints the dot of template `id` placed at `at`, `distance` away from black.
    void Paint(TestCapture& capture, std::uint16_t id, Point at, int distance = 0) const;
    void Erase(TestCapture& capture, std::uint16_t id, Point at) const;

  private:
    Point Dot(std::uint16_t id, Point at) const;

    std::map<std::uint16_t, Point> offsets_;
    ReadingTemplates templates_;
};
