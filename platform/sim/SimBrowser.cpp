#include "platform/sim/SimBrowser.h"

#include <memory>
#include <utility>

#include "platform/InputDevice.h"

namespace {

constexpr std::uint32_t kInfoBarColour = 0xC0F4FF;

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
      game_(sessionSeed),
      pageZoomPercent_(zoomPercent) {
    game_.SetZoomPercent(zoomPercent);
}

void SimBrowser::Draw(SimCanvas& canvas) const {
    SimWindow::Draw(canvas);
    canvas.Fill({kBorder, kBorder, Rect().width() - kBorder, kToolbarHeight}, kToolbarColour);
    canvas.Fill(
        {kBorder, kToolbarHeight, Rect().width() - kBorder, kToolbarHeight + infoBarHeight_},
        kInfoBarColour);
}

void SimBrowser::OnKey(int virtualKey, ButtonAction action, bool controlHeld) {
    if (virtualKey == kVirtualKey0 && action == ButtonAction::Down && controlHeld) {
        if (zoomResetDelayMs_ == 0) {
            ApplyZoomReset();
        } else {
            zoomResetInMs_ = zoomResetDelayMs_;
        }
    }
}

void SimBrowser::OnTimePassed(std::uint32_t milliseconds) {
    if (zoomResetInMs_) {
        if (milliseconds >= *zoomResetInMs_) {
            zoomResetInMs_.reset();
            ApplyZoomReset();
        } else {
            *zoomResetInMs_ -= milliseconds;
        }
    }
    game_.Advance(static_cast<int>(milliseconds));
}

void SimBrowser::SetInfoBarHeight(int height) {
    infoBarHeight_ = height;
    OnResized();
}

void SimBrowser::SetPageZoomPercent(int percent) {
    pageZoomPercent_ = percent;
    ShowZoom();
}

void SimBrowser::SetDeviceScalePercent(int percent) {
    deviceScalePercent_ = percent;
    ShowZoom();
}

void SimBrowser::ApplyZoomReset() {
    game_.ResetZoom();
    pageZoomPercent_ = 100;
    ShowZoom();
}

void SimBrowser::ShowZoom() {
    const int shown = pageZoomPercent_ * deviceScalePercent_ / 100;
    if (game_.ZoomPercent() != shown) {
        game_.SetZoomPercent(shown);
    }
}

void SimBrowser::OnResized() {
    if (pageArea_ != nullptr) {
        const ScreenRect outer = Rect();
        pageArea_->SetRect({kBorder, kToolbarHeight + infoBarHeight_, outer.width() - kBorder,
                            outer.height() - kBorder});
    }
}
