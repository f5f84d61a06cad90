#pragma once

#include <cstdint>
#include <vector>

#include "engine/BoardGeometry.h"
#include "imaging/PixelBuffer.h"
#include "platform/sim/SimWindow.h"

// A window that tests paint: a background colour with program bitmaps stamped on it and single
// pixels set, all in window coordinates.
class TestWindow : public SimWindow {
  public:
    TestWindow(const char* className, const char* title, const ScreenRect& rect,
               std::uint32_t background);

    // Draws bitmap `id` with its centre (left + width / 2, top + height / 2) at `centre`.
    void Stamp(std::uint16_t id, Point centre);
    // Takes every stamp and pixel off again.
    void Clear() { placed_.clear(); }
    // Sets pixel (x, y) to `pixel` (0x00RRGGBB).
    void Dot(int x, int y, std::uint32_t pixel);

    void Draw(SimCanvas& canvas) const override;
    // Keeps where each button press landed.
    void OnMouseButton(ButtonRole role, ButtonAction action, int x, int y) override;

    struct Press {
        ButtonRole role;
        Point at;
    };
    const std::vector<Press>& Presses() const { return presses_; }

  private:
    struct Placed {
        PixelBuffer picture;
        int left;
        int top;
    };
    std::vector<Placed> placed_;
    std::vector<Press> presses_;
};
