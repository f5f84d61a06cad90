#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/InputDevice.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimScreen.h"

// The physical buttons of the simulated mouse.
enum class PhysicalButton { Left, Right, Middle };

// The simulated mouse and keyboard. Records name device buttons, as XTest's fake events do: a
// left-button record presses the physical left button, and the swap setting decides which role
// that button plays when the event reaches a window. Mouse events go to the window under the
// cursor, key events to the foreground window. Every record received is kept for the tests.
class SimInput : public InputDevice {
  public:
    SimInput(SimDesktop& desktop, const SimScreen& screen);

    void SendMouse(const MouseRecord& record) override;
    void SendKey(const KeyRecord& record) override;
    bool IsButtonDown(int virtualKey) const override;
    bool ButtonsSwapped() const override { return swapped_; }
    CursorPoint CursorPosition() const override { return cursor_; }

    void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
    // The user holding (or letting go of) a physical button; nothing is delivered.
    void HoldButton(PhysicalButton button, bool held);
    // The user holding the button that is primary under the current swap setting.
    void HoldPrimaryButton(bool held);
    void PlaceCursor(CursorPoint point) { cursor_ = point; }
    // A synthetic release shows in the button state only after `queries` more looks at it, as
    // when a window manager holds pointer events back for a moment.
    void ShowReleasesLate(int queries) { releaseLag_ = queries; }

    const std::vector<MouseRecord>& MouseRecords() const { return mouseRecords_; }
    const std::vector<KeyRecord>& KeyRecords() const { return keyRecords_; }
    void ClearRecords();

  private:
    void Press(PhysicalButton button, ButtonAction action);

    SimDesktop& desktop_;
    const SimScreen& screen_;
    bool swapped_ = false;
    CursorPoint cursor_;
    std::array<bool, 3> sentDown_{};
    std::array<bool, 3> userDown_{};
    int releaseLag_ = 0;
    mutable std::array<int, 3> releaseShowsIn_{};
    std::set<int> keysDown_;
    std::vector<MouseRecord> mouseRecords_;
    std::vector<KeyRecord> keyRecords_;
};
