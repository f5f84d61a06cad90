#pragma once

#include <span>
#include <string>

#include "practice/ScoreFont.h"
#include "practice/ScreenFlow.h"

// The names and sizes of the pictures a skin holds. docs/skins.md says what each one shows and
// where the game puts it.

namespace practice {

struct SkinEntry {
    std::string name;
    int width = 0;
    int height = 0;
};

// Every picture of a skin, each name once.
std::span<const SkinEntry> SkinCatalogue();

// The names of the pictures, by what they show.
std::string SquarePicture(int drawnKind, int look);  // a square's body, 84 x 70
std::string LevelPicture(int level);                 // 2 or 3
std::string MarkPicture(int markLook);
std::string LastPickPicture(int markerLook);
std::string ResultDigitPicture(int digit);
std::string ScreenPicture(Screen screen);  // every screen but the board and the score panel
std::string ScorePanelPicture(int style);
// A shape of the score font; a digit with several shapes has one picture for each.
std::string ScoreGlyphPicture(const ScoreGlyph& glyph);

inline constexpr const char* kBoardPicture = "board";
inline constexpr const char* kHandLabelsPicture = "hand-labels";
inline constexpr const char* kLampLitPicture = "lamp-lit";
inline constexpr const char* kLampDarkPicture = "lamp-dark";
inline constexpr const char* kFreePickPictures[] = {"free-pick-0", "free-pick-1"};
inline constexpr const char* kLogoPicture = "logo";
inline constexpr const char* kPanelShadePicture = "panel-shade";
inline constexpr const char* kPagePicture = "page";

}  // namespace practice
