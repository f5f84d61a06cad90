#include "engine/DigitReader.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/engine/TestPictures.h"

namespace {

// The digit templates' key colour: pure red.
constexpr std::uint32_t kRed = 0x0000FF;

// Digit d is a column of ten pixels, all key colour but a black one in line d. A capture
// shows digit d at x by a dark pixel at (x, y + d).
TemplateLoader DigitColumns() {
    PictureBook book;
    for (int digit = 0; digit < 10; ++digit) {
        PixelBuffer picture = FilledPicture(1, 10, kRed);
        SetPixel(picture, 0, digit, kBlack);
        book.Add(static_cast<std::uint16_t>(2000 + digit), std::move(picture));
    }
    return book.Loader();
}

TEST(DigitReader, ReadsDigitsLeftToRightWithinTheSearchedWidth) {
    constexpr int x0 = 100;
    constexpr int y = 20;
    struct Written {
        int dx;  // from x0
        int digit;
        int distance = 0;  // from black
    };
    struct Case {
        const char* name;
        std::vector<Written> written;
        int expected;
    };
    const Case cases[] = {
        {"nothing written", {}, 0},
        {"one digit at x0", {{0, 7}}, 7},
        {"digits five apart", {{0, 1}, {5, 2}, {10, 3}}, 123},
        {"a leading zero", {{0, 0}, {5, 7}}, 7},
        {"a digit four after the previous one is skipped", {{0, 1}, {4, 2}}, 1},
        {"a gap before the next digit", {{2, 4}, {20, 5}}, 45},
        {"a digit starting 35 after x0 is read", {{35, 9}}, 9},
        {"a digit starting 36 after x0 is not", {{36, 9}}, 0},
        {"a digit left of x0 is not", {{-1, 9}}, 0},
        {"eight digits fill the width",
         {{0, 1}, {5, 2}, {10, 3}, {15, 4}, {20, 5}, {25, 6}, {30, 7}, {35, 8}},
         12345678},
        {"digits are tried from 0 to 9, so the smaller of two that fit wins", {{0, 5}, {0, 2}}, 2},
        {"a digit within 75", {{0, 6, 75}}, 6},
        {"a digit beyond 75", {{0, 6, 76}}, 0},
    };
    const DigitReader reader(DigitColumns());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCapture capture(160, 40);
        for (const Written& w : c.written) {
            capture.Paint({x0 + w.dx, y + w.digit}, Shade(w.distance));
        }
        EXPECT_EQ(reader.ReadDigits(capture.Bitmap(), x0, y), c.expected);
    }
}

}  // namespace
