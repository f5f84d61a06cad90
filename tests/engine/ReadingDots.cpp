#include "tests/engine/ReadingDots.h"

#include <vector>

namespace {

constexpr std::uint16_t kOverlayAndDetailIds[] = {
    5108, 5109, 5111, 5112, 5113, 5114, 5115, 5120, 5141, 5116, 5117, 5118,
    5119, 5142, 5144, 5122, 5123, 5124, 153,  5126, 5127, 5128, 5129, 5130,
    5131, 5132, 5133, 5134, 5135, 5136, 5137, 5138, 5139, 5140,
};

std::map<std::uint16_t, Point> AssignOffsets() {
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id = 3000; id <= 3036; ++id) {
        if (id != 3003 && id != 3007) {
            ids.push_back(id);
        }
    }
    for (const std::uint16_t id : kOverlayAndDetailIds) {
        ids.push_back(id);
    }
    std::map<std::uint16_t, Point> offsets;
    int n = 0;
    for (const std::uint16_t id : ids) {
        offsets[id] = {n % 10, n / 10};
        ++n;
    }
    return offsets;
}

TemplateLoader DotLoader(const std::map<std::uint16_t, Point>& offsets) {
    PictureBook book;
    for (const auto& [id, dot] : offsets) {
        PixelBuffer picture = FilledPicture(dot.x + 1, dot.y + 1, kWhite);
        SetPixel(picture, dot.x, dot.y, kBlack);
        book.Add(id, std::move(picture));
    }
    return book.Loader();
}

}  // namespace

ReadingDots::ReadingDots() : offsets_(AssignOffsets()), templates_(DotLoader(offsets_)) {}

void ReadingDots::Paint(TestCapture& capture, std::uint16_t id, Point at, int distance) const {
    capture.Paint(Dot(id, at), Shade(distance));
}

void ReadingDots::Erase(TestCapture& capture, std::uint16_t id, Point at) const {
    capture.Erase(Dot(id, at));
}

Point ReadingDots::Dot(std::uint16_t id, Point at) const {
    const Point offset = offsets_.at(id);
    return {at.x + offset.x, at.y + offset.y};
}
