#pragma once

// Where the practice game draws its parts. Page coordinates count from the top-left corner of
// the page area; game coordinates from the top-left corner of the game rectangle.

namespace practice {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Left, top, right, bottom; right and bottom excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int kPageWidth = 848;
inline constexpr int kPageHeight = 600;
inline constexpr int kGameWidth = 510;
inline constexpr int kGameHeight = 440;

// The game rectangle inside the page.
inline constexpr Point kGameInPage{60, 140};

// The centre of the game's reference mark (11 x 11), in game coordinates. It lies right of the
// game rectangle, in the game's side column.
inline constexpr Point kReferenceCentre{537, 28};

// The site's house marker (23 x 23), top-left corner in page coordinates.
inline constexpr Point kSiteMarkerInPage{812, 40};

// A square of the board is a diamond 84 wide and 70 high; its top corner is its reference
// point. One row down moves (+42, +35), one column along moves (-42, +35).
inline constexpr int kSquareHalfWidth = 42;
inline constexpr int kSquareHalfHeight = 35;
constexpr Point SquareTop(int row, int col) {
    return {256 + 42 * (row - col), 26 + 35 * (row + col)};
}

// The current and next tiles are drawn like squares with these top corners.
inline constexpr Point kCurrentTileTop{386, 16};
inline constexpr Point kNextTileTop{441, 61};

// The play-again screen's red OK button (35 x 31), centred on this game point.
inline constexpr Point kOkButtonCentre{300, 415};
inline constexpr int kOkButtonWidth = 35;
inline constexpr int kOkButtonHeight = 31;
constexpr Rect OkButton() {
    return {kOkButtonCentre.x - kOkButtonWidth / 2, kOkButtonCentre.y - kOkButtonHeight / 2,
            kOkButtonCentre.x - kOkButtonWidth / 2 + kOkButtonWidth,
            kOkButtonCentre.y - kOkButtonHeight / 2 + kOkButtonHeight};
}

// The score panel's mark (7 x 23) has its centre on the reference mark's centre, so the game is
// found at the same place whichever of the two is showing. The panel's button, in game
// coordinates relative to that centre (c): left c.x + 11, top c.y - 6, right c.x + 124,
// bottom c.y + 22.
constexpr Rect ScorePanelButton() {
    return {kReferenceCentre.x + 11, kReferenceCentre.y - 6, kReferenceCentre.x + 124,
            kReferenceCentre.y + 22};
}

// Where the pictures of a skin go. A square's picture has its top-left corner 42 left of the
// square's top corner (x, y); a level's at (x, y + 7); a mark's at (x, y); a last pick's at
// (x - 22, y).
inline constexpr int kSquarePictureWidth = 84;
inline constexpr int kSquarePictureHeight = 70;
inline constexpr int kLevelPictureWidth = 10;
inline constexpr int kLevelPictureHeight = 11;
inline constexpr int kMarkPictureWidth = 24;
inline constexpr int kMarkPictureHeight = 6;
inline constexpr int kLastPickPictureWidth = 25;
inline constexpr int kLastPickPictureHeight = 21;
inline constexpr int kLevelPictureTop = 7;
inline constexpr int kLastPickPictureLeft = 22;
constexpr Point SquarePictureCorner(Point top) {
    return {top.x - kSquareHalfWidth, top.y};
}

// The board's indicators, in game coordinates: the no-last-pick lamp with its label, the two
// looks of the free-pick indicator with theirs, and the game's logo.
inline constexpr Rect kLampBox{116, 62, 155, 78};
inline constexpr Rect kFreePickBoxes[] = {{318, 4, 393, 15}, {318, 4, 377, 23}};
inline constexpr Rect kLogoBox{461, 8, 470, 15};
// The labels of the tiles in hand, drawn before the tiles.
inline constexpr Rect kHandLabelsBox{330, 44, 506, 125};

// The score panel, in page coordinates: 242 left of and 154 above the reference mark's centre.
inline constexpr Rect kScorePanelBox{
    kGameInPage.x + kReferenceCentre.x - 242, kGameInPage.y + kReferenceCentre.y - 154,
    kGameInPage.x + kReferenceCentre.x + 146, kGameInPage.y + kReferenceCentre.y + 36};

}  // namespace practice
