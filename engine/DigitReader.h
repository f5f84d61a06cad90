#pragma once

#include <array>

#include "engine/TemplateSet.h"
#include "imaging/CExtBitmap.h"

// Reads the numbers that the game's end-of-game screen writes, with the digit templates
// 2000-2009.
class DigitReader {
  public:
    explicit DigitReader(const TemplateLoader& load = ResourceLoader());

    // The number written from x0 on along the line at y: digits are looked for left to right
    // in the 36 pixels from x0, and a digit found at x is followed by the next test at x + 5.
    // 0 when no digit is found.
    int ReadDigits(const CExtBitmap& capture, int x0, int y) const;

  private:
    std::array<CExtBitmap, 10> digits_;
};
