#pragma once

#include <optional>

#include <cstdint>

#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimPageArea.h"
#include "practice/PracticeGame.h"

// A Chromium-like browser window showing the practice game: a top-level window of the browser's
// class with its tab strip and toolbar above and a thin border around a page-area child window.
// Control+0 while it is the foreground window sets the page back to 100 %, and the game's
// screens move on as the simulated time passes.
class SimBrowser : public SimWindow {
  public:
    // The browser chrome around the page area, in pixels.
    static constexpr int kBorder = 4;
    static constexpr int kToolbarHeight = 87;

    // Opens a browser with outer rectangle `outer` in front of every window, showing a game of
    // `sessionSeed` at `zoomPercent`.
    static SimBrowser& Open(SimDesktop& desktop, const ScreenRect& outer, std::uint32_t sessionSeed,
                            int zoomPercent);

    SimBrowser(const ScreenRect& outer, std::uint32_t sessionSeed, int zoomPercent);

    void Draw(SimCanvas& canvas) const override;
    void OnKey(int virtualKey, ButtonAction action, bool controlHeld) override;
    void OnTimePassed(std::uint32_t milliseconds) override;
    void OnResized() override;

    practice::PracticeGame& Game() { return game_; }

    // An information bar of `height` pixels opens (or, with 0, closes) between the toolbar and
    // the page area, moving the page down inside the window.
    void SetInfoBarHeight(int height);
    // The page's own zoom, as the user sets it with Control+minus or Control+plus.
    void SetPageZoomPercent(int percent);
    // The screen's scale factor in percent: the page is drawn at its zoom times this scale.
    void SetDeviceScalePercent(int percent);
    // Control+0 takes effect this many milliseconds later, as a page being laid out again.
    void SetZoomResetDelayMs(std::uint32_t milliseconds) { zoomResetDelayMs_ = milliseconds; }
    WindowHandle PageArea() const { return pageArea_ == nullptr ? kNoWindow : pageArea_->Handle(); }

  private:
    void ApplyZoomReset();
    void ShowZoom();

    practice::PracticeGame game_;
    SimPageArea* pageArea_ = nullptr;
    int infoBarHeight_ = 0;
    int pageZoomPercent_;
    int deviceScalePercent_ = 100;
    std::uint32_t zoomResetDelayMs_ = 0;
    // The time left until a Control+0 already pressed takes effect.
    std::optional<std::uint32_t> zoomResetInMs_;
};
