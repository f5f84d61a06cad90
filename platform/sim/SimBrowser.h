#pragma once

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
    WindowHandle PageArea() const { return pageArea_ == nullptr ? kNoWindow : pageArea_->Handle(); }

  private:
    practice::PracticeGame game_;
    SimPageArea* pageArea_ = nullptr;
};
