#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim/SimWindow.h"
#include "practice/PracticeGame.h"

// The page area of the simulated browser: it shows the practice game's page at its top-left
// corner, clipped or padded with white to the area's size, and passes clicks on to the game in
// page coordinates. A click is a press and a release of the same button in the area.
class SimPageArea : public SimWindow {
  public:
    explicit SimPageArea(practice::PracticeGame& game);

    void Draw(SimCanvas& canvas) const override;
    void OnMouseButton(ButtonRole role, ButtonAction action, int x, int y) override;

  private:
    practice::PracticeGame& game_;
    // The page as last drawn, and the game's revision it shows: the page is drawn again only
    // when the game has changed.
    mutable PixelBuffer page_;
    mutable std::optional<std::uint64_t> pageRevision_;
    std::optional<ButtonRole> pressed_;
};
