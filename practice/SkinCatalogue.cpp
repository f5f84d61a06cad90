#include "practice/SkinCatalogue.h"

#include <vector>

#include "practice/PracticeLayout.h"
#include "practice/ScreenArt.h"
#include "practice/TileArt.h"
#include "practice/TileLooks.h"

namespace practice {

namespace {

constexpr Screen kPictureScreens[] = {Screen::EndOfGameA, Screen::EndOfGameB, Screen::EndOfGameC,
                                      Screen::Results,    Screen::PlayAgain,  Screen::RoomList,
                                      Screen::RoomJoin,   Screen::TableWait,  Screen::Loading,
                                      Screen::Connecting, Screen::DailyBonus, Screen::Tips,
                                      Screen::Advert,     Screen::AdvertEnd,  Screen::News,
                                      Screen::Badges,     Screen::PrizeWheel};

const char* FontName(ScoreFont font) {
    switch (font) {
        case ScoreFont::kLargeBold:
            return "bold";
        case ScoreFont::kSmall:
            return "small";
        case ScoreFont::kMedium:
            return "medium";
        default:
            return "large";
    }
}

std::vector<SkinEntry> BuildCatalogue() {
    std::vector<SkinEntry> entries;
    const auto add = [&](std::string name, int width, int height) {
        entries.push_back({std::move(name), width, height});
    };
    add(kPagePicture, kPageWidth, kPageHeight);
    add(kBoardPicture, kGameWidth, kGameHeight);
    for (const TileLook& look : TileLooks()) {
        add(SquarePicture(look.drawnKind, look.look), kSquarePictureWidth, kSquarePictureHeight);
    }
    add(LevelPicture(2), kLevelPictureWidth, kLevelPictureHeight);
    add(LevelPicture(3), kLevelPictureWidth, kLevelPictureHeight);
    for (int look = 0; look < kMarkLooks; ++look) {
        add(MarkPicture(look), kMarkPictureWidth, kMarkPictureHeight);
    }
    for (int look = 0; look < kLastPickLooks; ++look) {
        add(LastPickPicture(look), kLastPickPictureWidth, kLastPickPictureHeight);
    }
    add(kHandLabelsPicture, kHandLabelsBox.width(), kHandLabelsBox.height());
    add(kLampLitPicture, kLampBox.width(), kLampBox.height());
    add(kLampDarkPicture, kLampBox.width(), kLampBox.height());
    add(kFreePickPictures[0], kFreePickBoxes[0].width(), kFreePickBoxes[0].height());
    add(kFreePickPictures[1], kFreePickBoxes[1].width(), kFreePickBoxes[1].height());
    add(kLogoPicture, kLogoBox.width(), kLogoBox.height());
    for (const Screen screen : kPictureScreens) {
        add(ScreenPicture(screen), kGameWidth, kGameHeight);
    }
    add(kPanelShadePicture, kGameWidth, kGameHeight);
    for (int digit = 0; digit < 10; ++digit) {
        add(ResultDigitPicture(digit), ResultDigitWidth(digit), ResultDigitHeight(digit));
    }
    add(ScorePanelPicture(0), kScorePanelBox.width(), kScorePanelBox.height());
    add(ScorePanelPicture(1), kScorePanelBox.width(), kScorePanelBox.height());
    for (const ScoreGlyph& glyph : ScoreGlyphs()) {
        add(ScoreGlyphPicture(glyph), glyph.Width(), glyph.Height());
    }
    return entries;
}

}  // namespace

std::span<const SkinEntry> SkinCatalogue() {
    static const std::vector<SkinEntry> catalogue = BuildCatalogue();
    return catalogue;
}

std::string SquarePicture(int drawnKind, int look) {
    return "square-" + std::to_string(drawnKind) + "-" + std::to_string(look);
}

std::string LevelPicture(int level) {
    return "level-" + std::to_string(level);
}

std::string MarkPicture(int markLook) {
    return "mark-" + std::to_string(markLook);
}

std::string LastPickPicture(int markerLook) {
    return "last-pick-" + std::to_string(markerLook);
}

std::string ResultDigitPicture(int digit) {
    return "result-digit-" + std::to_string(digit);
}

std::string ScreenPicture(Screen screen) {
    switch (screen) {
        case Screen::EndOfGameA:
            return "screen-end-of-game-a";
        case Screen::EndOfGameB:
            return "screen-end-of-game-b";
        case Screen::EndOfGameC:
            return "screen-end-of-game-c";
        case Screen::Results:
            return "screen-results";
        case Screen::PlayAgain:
            return "screen-play-again";
        case Screen::RoomList:
            return "screen-room-list";
        case Screen::RoomJoin:
            return "screen-room-join";
        case Screen::TableWait:
            return "screen-table-wait";
        case Screen::Loading:
            return "screen-loading";
        case Screen::Connecting:
            return "screen-connecting";
        case Screen::DailyBonus:
            return "screen-daily-bonus";
        case Screen::Tips:
            return "screen-tips";
        case Screen::Advert:
            return "screen-advert";
        case Screen::AdvertEnd:
            return "screen-advert-end";
        case Screen::News:
            return "screen-news";
        case Screen::Badges:
            return "screen-badges";
        case Screen::PrizeWheel:
            return "screen-prize-wheel";
        default:
            return "";
    }
}

std::string ScorePanelPicture(int style) {
    return "score-panel-" + std::to_string(style);
}

std::string ScoreGlyphPicture(const ScoreGlyph& glyph) {
    int index = 0;
    for (const ScoreGlyph& other : ScoreGlyphs()) {
        if (&other == &glyph) {
            break;
        }
        index += other.font == glyph.font && other.digit == glyph.digit ? 1 : 0;
    }
    return std::string("score-") + FontName(glyph.font) + "-" + glyph.digit + "-" +
           std::to_string(index);
}

}  // namespace practice
