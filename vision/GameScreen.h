#pragma once

#include <cstdint>
#include <utility>

#include "platform/Platform.h"
#include "platform/Point.h"
#include "platform/ScreenRect.h"
#include "platform/WindowHandle.h"
#include "vision/InclusiveRect.h"
#include "vision/MouseInput.h"
#include "vision/TextRecog.h"

enum class PanelClick { kNo, kYes };

// Finds the game on the desktop: the window that shows it and the game origin, the centre of
// its reference mark (or of the score panel's mark) in window coordinates. Each locating pass
// searches one part of the window until the game is found, then only the square around the
// last position. The locator's memory between passes is process-wide (vision/LocatorState.h).
class GameScreen {
  public:
    explicit GameScreen(Platform& platform);
    // Releases the snapshot.
    virtual ~GameScreen();

    // Chooses the game window: the pinned one while it is usable, else the front-most
    // candidate, pinned once the origin is seen on it. False when there is none, or when the
    // known origin shows another window (the pin is then dropped).
    bool FindGameWindow();
    // One locating pass; true when the origin is known afterwards.
    bool LocateGame();
    // The origin, (0, 0) while the game is not located.
    Point GetOrigin() const { return origin_; }
    // Whether the mark found at the origin still shows there on the screen now, where the
    // window is now: the cheap check right before a press that the page has not moved inside
    // the window since the game was located. False while the game is not located.
    bool GameStillInPlace() const;
    // Forgets the origin, so that nothing is read or clicked before the next pass finds it.
    void LoseOrigin() { origin_ = {}; }
    // 'X' when the end-of-game score panel shows near the origin, '.' otherwise; with `click`
    // its button is clicked, if the press gate allows it.
    char CheckScorePanel(PanelClick click);
    // Asked before each press of the panel's button, besides the user's button.
    void SetPressGate(PressGate gate) { pressGate_ = std::move(gate); }
    // The score on the end-of-game panel; 0 when nothing can be read.
    std::int32_t ReadScore();
    // Whether the panel's score lies on the screen with no other window over it, so that a score
    // that cannot be read there is not merely hidden.
    bool ScoreInSight() const;

    WindowHandle Window() const { return window_; }

    // The area around the origin (window coordinates relative to it) that the reading after a
    // pass looks at; tracking passes capture it with the square they search.
    void SetReadingArea(const ScreenRect& aroundOrigin) { readingArea_ = aroundOrigin; }

  private:
    // Runs the browser steps that prepare the window before it is searched; true when one of
    // them may have moved the page, so that what the screen shows now may be stale.
    bool PrepareBrowser();
    InclusiveRect SearchRect() const;
    // The part of the window a tracking pass captures, in window coordinates.
    ScreenRect TrackingCaptureArea() const;
    // The right-hand strip of the window where the site's marker is searched.
    InclusiveRect SiteMarkerStrip() const;
    // Searches the site marker in the strip and keeps the outcome for the next pass.
    void SearchSiteMarker(const InclusiveRect& strip) const;
    // The centre of the first score panel mark found in `area`, at the current tolerance, and
    // which mark it is.
    bool FindPanelMark(const InclusiveRect& area, Point& found, std::uint16_t* mark) const;
    // Whether the dark strip and the orange stripe of the panel lie around its mark's centre.
    bool PanelColoursShow(Point p) const;
    bool Fail();

    Platform& platform_;
    WindowHandle window_ = kNoWindow;
    TextRecog recogniser_;
    Point origin_;
    // The mark whose centre is the origin, and the tolerance it was found at.
    std::uint16_t originMark_ = 0;
    int originTolerance_ = 0;
    PressGate pressGate_;
    ScreenRect readingArea_;
};
