#include "platform/sim/SimPageArea.h"

#include "imaging/PixelBuffer.h"
#include "practice/PracticeRenderer.h"

namespace {

constexpr std::uint32_t kPagePadding = 0xFFFFFF;

}  // namespace

// Chromium's page area carries this class and title on Windows.
SimPageArea::SimPageArea(practice::PracticeGame& game)
    : SimWindow("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", {}, kPagePadding),
      game_(game) {}

void SimPageArea::Draw(SimCanvas& canvas) const {
    if (pageRevision_ != game_.Revision()) {
        page_ = practice::RenderPage(game_);
        pageRevision_ = game_.Revision();
    }
    SimWindow::Draw(canvas);
    canvas.Paste(page_, 0, 0);
}

void SimPageArea::OnMouseButton(ButtonRole role, ButtonAction action, int x, int y) {
    if (action == ButtonAction::Down) {
        pressed_ = role;
        return;
    }
    if (pressed_ != role) {
        return;
    }
    pressed_.reset();
    if (role == ButtonRole::Primary) {
        game_.PrimaryClick({x, y});
    } else if (role == ButtonRole::Secondary) {
        game_.SecondaryClick({x, y});
    }
}
