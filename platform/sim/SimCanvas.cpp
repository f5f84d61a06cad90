#include "platform/sim/SimCanvas.h"

#include <algorithm>
#include <cstring>

namespace {

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Fills `count` pixels from `row` with `colour`, eight at a time: a length the compiler
// vectorises at every level of optimisation, which a plain fill of four-byte values is not.
void FillRow(std::uint32_t* row, int count, std::uint32_t colour) {
    constexpr int kBlock = 8;
    std::uint32_t block[kBlock];
    std::fill_n(block, kBlock, colour);
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        std::memcpy(row + x, block, sizeof block);
    }
    std::fill_n(row + x, count - x, colour);
}

}  // namespace

void SimCanvas::Fill(const ScreenRect& rect, std::uint32_t colour) {
    const ScreenRect shown = Intersection(rect, part_);
    for (int y = shown.top; y < shown.bottom; ++y) {
        FillRow(RowFromTop(target_, top_ + y - part_.top) + left_ + shown.left - part_.left,
                std::max(shown.width(), 0), colour);
    }
}

void SimCanvas::Paste(const PixelBuffer& picture, int x, int y) {
    if (!picture.consistent()) {
        return;
    }
    const ScreenRect shown = Intersection({x, y, x + picture.width, y + picture.height}, part_);
    for (int row = shown.top; row < shown.bottom; ++row) {
        const std::uint32_t* from = RowFromTop(picture, row - y) + (shown.left - x);
        std::copy_n(from, std::max(shown.width(), 0),
                    RowFromTop(target_, top_ + row - part_.top) + left_ + shown.left - part_.left);
    }
}
