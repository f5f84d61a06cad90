#include "engine/DigitReader.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kFirstDigitId = 2000;
// The digit templates leave out pure red (an RGB value, red in the low byte).
constexpr std::uint32_t kDigitKey = 0x0000FF;
constexpr int kDigitTolerance = 75;
constexpr int kSearchWidth = 36;
constexpr int kDigitAdvance = 5;

}  // namespace

DigitReader::DigitReader(const TemplateLoader& load) {
    for (int digit = 0; digit < 10; ++digit) {
        load(static_cast<std::uint16_t>(kFirstDigitId + digit), digits_[digit]);
    }
}

int DigitReader::ReadDigits(const CExtBitmap& capture, int x0, int y) const {
    // At most eight digits fit in the searched width, so the value cannot overflow.
    int value = 0;
    int x = x0;
    while (x < x0 + kSearchWidth) {
        int found = -1;
        for (int digit = 0; digit < 10 && found < 0; ++digit) {
            if (digits_[digit].MatchAt(capture, x, y, kDigitKey, kDigitTolerance) == 1) {
                found = digit;
            }
        }
        if (found >= 0) {
            value = value * 10 + found;
            x += kDigitAdvance;
        } else {
            ++x;
        }
    }
    return value;
}
