#include "vision/GameScreen.h"

#include <algorithm>

#include "vision/BrowserSteps.h"
#include "vision/CaptureWindow.h"
#include "vision/ImageAnalysis.h"
#include "vision/LocatorState.h"
#include "vision/MouseInput.h"
#include "vision/ReadScore.h"
#include "vision/Snapshot.h"
#include "vision/TemplateSearch.h"
#include "vision/WindowFinder.h"

namespace {

constexpr std::uint16_t kReferenceMark = 152;
constexpr std::uint16_t kPanelMarks[] = {154, 155};
constexpr std::uint16_t kSiteMarker = 988;

constexpr int kSearchTolerance = 25;
constexpr int kPanelTolerance = 35;
constexpr float kSiteMarkerMismatchPercent = 15.0F;
constexpr std::uint32_t kZoomResetDelayMs = 3000;
constexpr int kTrackingHalfSide = 25;
constexpr int kStripHalfWidth = 30;
constexpr int kTrackingPhase = 7;
// Where the score panel's mark is looked for, around the origin.
constexpr InclusiveRect kPanelSearch{-69, -24, 142, 69};

constexpr std::uint32_t kDarkGrey = 0x212121;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kOrange = 0x0096FF;
constexpr int kDarkTolerance = 5;
constexpr int kDarkPixels = 50;
constexpr int kOrangeTolerance = 35;
constexpr int kOrangePixels = 10;

// The same pixels as a rectangle with its right and bottom edges excluded.
ScreenRect Exclusive(const InclusiveRect& rect) {
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsOrigin(Point p) {
    return p.x == 0 && p.y == 0;
}

}  // namespace

GameScreen::GameScreen(Platform& platform) : platform_(platform) {}

GameScreen::~GameScreen() {
    SetSnapshot({});
}

bool GameScreen::FindGameWindow() {
    LocatorState& state = Locator();
    WindowSystem& windows = platform_.windows;
    const WindowHandle desktop = windows.DesktopWindow();
    window_ = kNoWindow;

    const WindowHandle pinned = state.pinnedGameWindow;
    if (windows.IsValid(pinned) && windows.IsVisible(pinned) && !windows.IsMinimised(pinned) &&
        pinned != desktop) {
        window_ = pinned;
        return true;
    }
    for (WindowHandle candidate : ListCandidateWindows(windows)) {
        if (candidate != state.ownMainWindow && candidate != desktop) {
            window_ = candidate;
            break;
        }
    }
    if (IsOrigin(origin_)) {
        return window_ != kNoWindow;
    }
    if (state.pinnedGameWindow == kNoWindow && window_ != kNoWindow) {
        const Point onScreen = WindowToScreen(windows, window_, origin_.x, origin_.y);
        if (TopLevelAncestor(windows, windows.WindowAt(onScreen.x, onScreen.y)) == window_) {
            state.pinnedGameWindow = window_;
        }
    }
    if (window_ != state.pinnedGameWindow) {
        state.pinnedGameWindow = kNoWindow;
        window_ = kNoWindow;
        return false;
    }
    return window_ != kNoWindow;
}

bool GameScreen::LocateGame() {
    LocatorState& state = Locator();
    if (!FindGameWindow() || IsPrimaryButtonDown(platform_)) {
        state.calibrated = false;
        origin_ = {};
        return false;
    }
    ScreenRect outer;
    if (!platform_.windows.OuterRect(window_, &outer)) {
        return Fail();
    }
    state.gameRect = outer;
    if (outer.width() != state.previousRect.width() ||
        outer.height() != state.previousRect.height()) {
        state.calibrated = false;
    }
    state.previousRect = outer;

    const std::uint32_t now = platform_.clock.TickCount();
    if (!state.firstPassDone) {
        state.firstPassDone = true;
        state.windowSeenAtMs = now;
    }
    if (window_ != state.lastGameWindow) {
        state.calibrated = false;
        state.pendingZoomReset = true;
        state.windowSeenAtMs = now;
        // The marker was seen in the window before; this one is fitted once it shows it.
        state.siteMarkerFound = false;
    }
    if (PrepareBrowser()) {
        // The page may be laid out anew at any moment from now on: what this pass would capture
        // could show it before the change, and a press aimed at it could land elsewhere. The
        // next pass looks again; until then nothing is read or pressed.
        state.lastGameWindow = window_;
        origin_ = {};
        return false;
    }
    state.lastGameWindow = window_;
    state.scanPhase = state.scanPhase + 1 >= kTrackingPhase ? 1 : state.scanPhase + 1;
    if (state.calibrated) {
        state.scanPhase = kTrackingPhase;
    }

    const InclusiveRect search = SearchRect();
    const bool tracking = state.scanPhase == kTrackingPhase;
    if (tracking) {
        if (!CaptureWindowPart(platform_, window_, outer, TrackingCaptureArea())) {
            return Fail();
        }
    } else {
        // A searching pass takes from the screen only the site marker's strip and then the part
        // of the window it searches; the whole window follows once a reader needs more of it.
        // The marker only matters to the page fitting, which follows a change of the window's
        // size; such a change ends the tracking, so tracking passes keep what the last search
        // found.
        const InclusiveRect strip = SiteMarkerStrip();
        if (Overlap(Exclusive(strip), WholeWindowArea(platform_, outer))) {
            if (!CaptureWindowPart(platform_, window_, outer, Exclusive(strip))) {
                return Fail();
            }
            SearchSiteMarker(strip);
        } else {
            // Off the screen: nothing of the window's capture lies there.
            state.siteMarkerFound = false;
        }
        if (!CaptureWindowPart(platform_, window_, outer, Exclusive(search))) {
            return Fail();
        }
    }

    SetMatchTolerance(kSearchTolerance);

    Point found;
    if (FindTemplate(window_, kReferenceMark, found, search)) {
        state.referencePosition = found;
        originMark_ = kReferenceMark;
        originTolerance_ = kSearchTolerance;
    } else {
        SetMatchTolerance(kPanelTolerance);
        if (!FindPanelMark(search, found, &originMark_)) {
            return Fail();
        }
        originTolerance_ = kPanelTolerance;
        state.referencePosition = found;
        if (!PanelColoursShow(found)) {
            return Fail();
        }
    }
    origin_ = found;
    state.calibrated = true;
    SetMatchTolerance(0);
    return true;
}

bool GameScreen::PrepareBrowser() {
    LocatorState& state = Locator();
    const std::uint32_t sinceSeenMs = platform_.clock.TickCount() - state.windowSeenAtMs;
    if (state.pendingZoomReset && platform_.windows.ForegroundWindow() == window_ &&
        sinceSeenMs >= kZoomResetDelayMs) {
        return ResetBrowserZoom(platform_, window_);
    }
    if (!state.siteMarkerFound ||
        !FitBrowserContent(platform_, window_, state.gameRect, state.siteMarkerPosition)) {
        state.fitAskedFrom = {};
        return false;
    }
    // A window manager that keeps the window's size (a maximised window) is asked on every
    // pass; a request the last one already made from this rectangle moved nothing.
    const bool repeated = state.fitAskedFrom == state.gameRect;
    state.fitAskedFrom = state.gameRect;
    return !repeated;
}

InclusiveRect GameScreen::SearchRect() const {
    const LocatorState& state = Locator();
    const int w = state.gameRect.width();
    const int h = state.gameRect.height();
    switch (state.scanPhase) {
        case 1:
            return {0, 0, w / 2, h / 2};
        case 2:
            return {w / 2, 0, w, h / 2};
        case 3:
            return {0, h / 2, w / 2, h};
        case 4:
            return {w / 2, h / 2, w, h};
        case 5:
            return {w / 2 - kStripHalfWidth, 0, w / 2 + kStripHalfWidth, h};
        case 6:
            return {0, h / 2 - kStripHalfWidth, w, h / 2 + kStripHalfWidth};
        default: {
            const Point r = state.referencePosition;
            return {r.x - kTrackingHalfSide, r.y - kTrackingHalfSide, r.x + kTrackingHalfSide,
                    r.y + kTrackingHalfSide};
        }
    }
}

InclusiveRect GameScreen::SiteMarkerStrip() const {
    const int width = Locator().gameRect.width();
    return {width - 55, 70, width, 375};
}

void GameScreen::SearchSiteMarker(const InclusiveRect& strip) const {
    LocatorState& state = Locator();
    SetMatchTolerance(kSearchTolerance);
    state.siteMarkerFound = FindTemplateLoose(window_, kSiteMarker, state.siteMarkerPosition, strip,
                                              kSiteMarkerMismatchPercent);
}

ScreenRect GameScreen::TrackingCaptureArea() const {
    // What a tracking pass and the reading after it look at while the game stays where it
    // was: the square searched around the last position, and around the origin found there the
    // score panel's mark search and the reading's area. When the origin moves, a read beyond
    // has the whole window captured (vision/Snapshot.h) and the reading captures its own.
    const int m = kTrackingHalfSide;
    ScreenRect area{-m, -m, m + 1, m + 1};
    const ScreenRect aroundOrigin[] = {
        {kPanelSearch.left, kPanelSearch.top, kPanelSearch.right + 1, kPanelSearch.bottom + 1},
        readingArea_};
    for (const ScreenRect& part : aroundOrigin) {
        if (part.width() > 0 && part.height() > 0) {
            area = {std::min(area.left, part.left), std::min(area.top, part.top),
                    std::max(area.right, part.right), std::max(area.bottom, part.bottom)};
        }
    }
    const Point r = Locator().referencePosition;
    return {r.x + area.left, r.y + area.top, r.x + area.right, r.y + area.bottom};
}

bool GameScreen::FindPanelMark(const InclusiveRect& area, Point& found, std::uint16_t* mark) const {
    for (std::uint16_t panelMark : kPanelMarks) {
        if (FindTemplate(window_, panelMark, found, area)) {
            *mark = panelMark;
            return true;
        }
    }
    return false;
}

bool GameScreen::PanelColoursShow(Point p) const {
    const InclusiveRect strip{p.x + 35, p.y - 8, p.x + 140, p.y + 10};
    const bool dark = CountColour(window_, kDarkGrey, strip, kDarkTolerance) >= kDarkPixels ||
                      CountColour(window_, kBlack, strip, kDarkTolerance) >= kDarkPixels;
    const InclusiveRect below{p.x + 20, p.y + 12, p.x + 30, p.y + 28};
    const InclusiveRect above{p.x + 20, p.y - 23, p.x + 30, p.y - 7};
    const bool orange = CountColour(window_, kOrange, below, kOrangeTolerance) >= kOrangePixels ||
                        CountColour(window_, kOrange, above, kOrangeTolerance) >= kOrangePixels;
    return dark && orange;
}

bool GameScreen::Fail() {
    origin_ = {};
    Locator().calibrated = false;
    SetMatchTolerance(0);
    return false;
}

char GameScreen::CheckScorePanel(PanelClick click) {
    const Point o = origin_;
    SetMatchTolerance(kPanelTolerance);
    Point p;
    std::uint16_t mark = 0;
    const bool shown = FindPanelMark({o.x + kPanelSearch.left, o.y + kPanelSearch.top,
                                      o.x + kPanelSearch.right, o.y + kPanelSearch.bottom},
                                     p, &mark) &&
                       PanelColoursShow(p);
    SetMatchTolerance(0);
    if (!shown) {
        return '.';
    }
    if (click == PanelClick::kYes) {
        ClickInRect(platform_, window_, {p.x + 11, p.y - 6, p.x + 123, p.y + 21}, MouseButton::Left,
                    CursorRestore::kRestore, ClickCount::kSingle, 0, 0, pressGate_);
    }
    return 'X';
}

std::int32_t GameScreen::ReadScore() {
    return ::ReadScore(recogniser_, window_, origin_);
}

bool GameScreen::GameStillInPlace() const {
    if (IsOrigin(origin_) || originMark_ == 0) {
        return false;
    }
    const PixelBuffer mark = LoadBitmapResource(originMark_);
    ScreenRect outer;
    if (mark.empty() || !platform_.windows.OuterRect(window_, &outer)) {
        return false;
    }
    // The origin is the mark's centre as the search gives it.
    const int left = outer.left + origin_.x - mark.width / 2;
    const int top = outer.top + origin_.y - mark.height / 2;
    PixelBuffer seen;
    return platform_.screen.Capture({left, top, left + mark.width, top + mark.height}, seen) &&
           TemplateShowsAt(seen, mark, {0, 0}, originTolerance_);
}

bool GameScreen::ScoreInSight() const {
    const WindowSystem& windows = platform_.windows;
    const InclusiveRect area = ScoreArea(origin_);
    const Point points[] = {{area.left, area.top},
                            {area.right, area.top},
                            {(area.left + area.right) / 2, (area.top + area.bottom) / 2},
                            {area.left, area.bottom},
                            {area.right, area.bottom}};
    ScreenRect outer;
    if (window_ == kNoWindow || !windows.OuterRect(window_, &outer)) {
        return false;
    }
    const WindowHandle game = TopLevelAncestor(windows, window_);
    return std::ranges::all_of(points, [&](Point p) {
        const WindowHandle shown = windows.WindowAt(outer.left + p.x, outer.top + p.y);
        return shown != kNoWindow && TopLevelAncestor(windows, shown) == game;
    });
}
