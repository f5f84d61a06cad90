#include "platform/sim/SimWindow.h"

#include <algorithm>
#include <utility>

SimWindow::SimWindow(std::string className, std::string title, const ScreenRect& rect,
                     std::uint32_t fillColour)
    : className_(std::move(className)),
      title_(std::move(title)),
      rect_(rect),
      fillColour_(fillColour) {}

void SimWindow::Draw(PixelBuffer& canvas) const {
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), fillColour_);
}
