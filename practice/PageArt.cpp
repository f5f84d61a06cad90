#include "practice/PageArt.h"

#include "practice/LabelFont.h"
#include "practice/PracticeLayout.h"
#include "practice/ScoreFont.h"
#include "practice/SkinCatalogue.h"

namespace practice {

namespace {

constexpr Rgb kPageTop{226, 232, 238};
constexpr Rgb kPageBottom{196, 206, 216};
constexpr Rgb kFrame{34, 40, 52};
constexpr Rgb kColumn{54, 62, 78};
constexpr Rgb kPanelDark{28, 34, 60};
constexpr Rgb kButtonGrey{33, 33, 33};

// The game's reference mark: red at the top shading into brown, with a dark core.
void DrawReferenceMark(Canvas& page, int left, int top) {
    for (int y = 0; y < 11; ++y) {
        const Rgb row = Mix(Rgb{230, 30, 30}, Rgb{120, 66, 20}, y * 10);
        for (int x = 0; x < 11; ++x) {
            const bool core = x >= 4 && x <= 6 && y >= 4 && y <= 6;
            const bool corner = (x == 0 || x == 10) && (y == 0 || y == 10);
            page.Set(left + x, top + y, core ? Rgb{40, 10, 10} : corner ? kColumn : row);
        }
    }
}

// A white house on dark blue, 23 x 23.
void DrawSiteMarker(Canvas& page, int left, int top) {
    const Rgb white{250, 250, 250};
    page.Fill(left, top, 23, 23, kSiteBlue);
    for (int y = 0; y < 7; ++y) {
        page.Fill(left + 11 - y - 1, top + 4 + y, 2 * y + 3, 1, white);
    }
    page.Fill(left + 5, top + 11, 13, 8, white);
    page.Fill(left + 10, top + 14, 3, 5, kSiteBlue);
}

}  // namespace

void DrawClassicPage(Canvas& page) {
    page.VerticalGradient(0, 0, kPageWidth, kPageHeight, kPageTop, kPageBottom);
    page.Fill(0, 0, kPageWidth, 34, kSiteBlue);
    DrawLabel(page, 16, 10, "TAVREL TILES", Rgb{240, 244, 248}, 2);
    DrawLabel(page, 200, 14, "PRACTICE ROOM", Rgb{150, 190, 210});
    DrawSiteMarker(page, kSiteMarkerInPage.x, kSiteMarkerInPage.y);
    DrawLabel(page, 796, 70, "HOME", kSiteBlue);

    // The game's frame: the game rectangle with a side column on its right.
    const int left = kGameInPage.x;
    const int top = kGameInPage.y;
    page.Fill(left - 6, top - 6, kGameWidth + 12 + 50, kGameHeight + 12, kFrame);
    page.Fill(left + kGameWidth, top, 50, kGameHeight, kColumn);
    const int markLeft = left + kReferenceCentre.x - 5;
    const int markTop = top + kReferenceCentre.y - 5;
    DrawReferenceMark(page, markLeft, markTop);
    DrawLabel(page, left + kGameWidth + 8, top + 60, "HELP", Rgb{170, 180, 196});
    DrawLabel(page, left + kGameWidth + 8, top + 76, "RULES", Rgb{170, 180, 196});
    DrawLabel(page, left, top + kGameHeight + 10, "RIGHT-CLICK A TILE TO PICK IT", Rgb{60, 70, 90});
}

void DrawClassicScorePanel(Canvas& page, int style) {
    // Everything is placed around the panel mark's centre, which lies on the reference mark's.
    const int cx = kGameInPage.x + kReferenceCentre.x;
    const int cy = kGameInPage.y + kReferenceCentre.y;
    page.Fill(cx - 242, cy - 154, 388, 190, kFrame);
    page.Fill(cx - 240, cy - 152, 384, 186, kPanelDark);
    DrawLabel(page, cx - 232, cy - 140, "SCORE", Rgb{170, 180, 220});
    DrawLabel(page, cx - 20, cy - 110, "GAME COMPLETE", Rgb{240, 230, 120}, 2);

    // The mark: an orange stripe beside a yellow field; the second style is 8 wide and
    // mirrored.
    if (style == 0) {
        page.Fill(cx - 3, cy - 11, 3, 23, kPanelOrange);
        page.Fill(cx, cy - 11, 4, 23, kPanelYellow);
    } else {
        page.Fill(cx - 4, cy - 11, 4, 23, kPanelYellow);
        page.Fill(cx, cy - 11, 4, 23, kPanelOrange);
    }

    // The button, dark grey, and an orange rule below it.
    page.Fill(cx + 11, cy - 6, 113, 28, kButtonGrey);
    DrawLabel(page, cx + 36, cy + 4, "NEXT GAME", Rgb{230, 230, 230});
    page.Fill(cx + 11, cy + 24, 126, 6, kPanelOrange);
}

void DrawScorePanel(Canvas& page, int score, int font, int style, const Skin& skin) {
    DrawPicture(page, skin, ScorePanelPicture(style), kScorePanelBox.left, kScorePanelBox.top);
    const int left = kGameInPage.x + kReferenceCentre.x - 174;
    const int top = kGameInPage.y + kReferenceCentre.y - 142;
    for (const PlacedGlyph& placed : LayOutNumber(score, kScoreFonts[font])) {
        DrawPicture(page, skin, ScoreGlyphPicture(*placed.glyph), left + placed.x, top + placed.y);
    }
}

}  // namespace practice
