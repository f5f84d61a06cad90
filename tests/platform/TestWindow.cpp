#include "tests/platform/TestWindow.h"

#include <utility>

#include "vision/ImageAnalysis.h"

TestWindow::TestWindow(const char* className, const char* title, const ScreenRect& rect,
                       std::uint32_t background)
    : SimWindow(className, title, rect, background) {}

void TestWindow::Stamp(std::uint16_t id, Point centre) {
    PixelBuffer picture = LoadBitmapResource(id);
    const int left = centre.x - picture.width / 2;
    const int top = centre.y - picture.height / 2;
    placed_.push_back({std::move(picture), left, top});
}

void TestWindow::Dot(int x, int y, std::uint32_t pixel) {
    PixelBuffer dot(1, 1);
    dot.at(0, 0) = pixel;
    placed_.push_back({std::move(dot), x, y});
}

void TestWindow::Draw(SimCanvas& canvas) const {
    SimWindow::Draw(canvas);
    for (const Placed& p : placed_) {
        canvas.Paste(p.picture, p.left, p.top);
    }
}

void TestWindow::OnMouseButton(ButtonRole role, ButtonAction action, int x, int y) {
    if (action == ButtonAction::Down) {
        presses_.push_back({role, {x, y}});
    }
}
