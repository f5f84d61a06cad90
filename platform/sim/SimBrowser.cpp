#include "platform/sim/SimBrowser.h"

#include <memory>
#include <utility>

#include "platform/InputDevice.h"

namespace {

constexpr std::uint32_t kFrameColour = 0x3C4043;
constexpr std::uint32_t kToolbarColour = 0xDEE1E6;

}  // namespace

SimBrowser& SimBrowser::Open(SimDesktop& desktop, const ScreenRect& outer,
                             std::uint32_t sessionSeed, int zoomPercent) {
    auto owned = std::make_unique<SimBrowser>(outer, sessionSeed, zoomPercent);
    SimBrowser& browser = *owned;
    const WindowHandle handle = desktop.Add(std::move(owned));
    auto page = std::make_unique<SimPageArea>(browser.game_);
    browser.pageArea_ = page.get();
    desktop.Add(std::move(page), handle);
    browser.OnResized();
    return browser;
}

SimBrowser::SimBrowser(const ScreenRect& outer, std::uint32_t sessionSeed, int zoomPercent)
    : SimWindow("Chrome_WidgetWin_1", "Tavrel Tiles - Chromium", outer, kFrameColour),
      game_(sessionSeed) {
    game_.SetZoomPercent(zoomPercent);
}

void SimBrowser::Draw(SimCanvas& canvas) const {
    SimWindow::Draw(canvas);
    canvas.Fill({kBorder, kBorder, Rect().width() - kBorder, kToolbarHeight}, kToolbarColour);
}

void SimBrowser::OnKey(int virtualKey, ButtonAction action, bool controlHeld) {
    if (virtualKey == kVirtualKey0 && action == ButtonAction::Down && controlHeld) {
        game_.ResetZoom();
    }
}

void SimBrowser::OnTimePassed(std::uint32_t milliseconds) {
    game_.Advance(static_cast<int>(milliseconds));
}

void SimBrowser::OnResized() {
    if (pageArea_ != nullptr) {
        const ScreenRect outer = Rect();
        pageArea_->SetRect(
            {kBorder, kToolbarHeight, outer.width() - kBorder, outer.height() - kBorder});
    }
}
