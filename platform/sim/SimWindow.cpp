#include "platform/sim/SimWindow.h"

#include <utility>

SimWindow::SimWindow(std::string className, std::string title, const ScreenRect& rect,
                     std::uint32_t fillColour)
    : className_(std::move(className)),
      title_(std::move(title)),
      rect_(rect),
      fillColour_(fillColour) {}

void SimWindow::Draw(SimCanvas& canvas) const {
    canvas.Fill({0, 0, rect_.width(), rect_.height()}, fillColour_);
}
