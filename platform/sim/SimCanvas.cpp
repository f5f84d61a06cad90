#include "platform/sim/SimCanvas.h"

#include <algorithm>

namespace {

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

void SimCanvas::Fill(const ScreenRect& rect, std::uint32_t colour) {
    const ScreenRect shown = Intersection(rect, part_);
    for (int y = shown.top; y < shown.bottom; ++y) {
        std::fill_n(RowFromTop(target_, top_ + y - part_.top) + left_ + shown.left - part_.left,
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
