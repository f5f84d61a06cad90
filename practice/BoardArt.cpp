#include "practice/BoardArt.h"

#include <string>

#include "practice/LabelFont.h"
#include "practice/PracticeLayout.h"
#include "practice/SkinCatalogue.h"
#include "practice/TileArt.h"
#include "practice/TileLooks.h"

namespace practice {

namespace {

constexpr Rgb kTableTop{18, 44, 58};
constexpr Rgb kTableBottom{8, 22, 34};
constexpr Rgb kBoardRim{70, 88, 104};
constexpr Rgb kBoardBed{26, 32, 42};
constexpr Rgb kLabel{214, 226, 236};
constexpr Rgb kLampOn{255, 184, 40};
constexpr Rgb kLampOff{52, 60, 70};
constexpr Rgb kFreeGold{255, 214, 64};
constexpr Rgb kFreeEdge{150, 96, 10};

// Picks among `count` looks with the plain look (0) most often.
int ChooseLook(int count, int hash) {
    const int slot = hash % 10;
    const int plainSlots = 10 - (count - 1);
    return slot < plainSlots ? 0 : slot - plainSlots + 1;
}

int ReactorLook(const GameState& state, const Square& square) {
    if (state.reactorsCharged) {
        return 5;
    }
    const int charge = state.picksWithoutJump;
    if (charge == 0) {
        return state.picks > 0 && square.style % 2 == 1 ? 6 : 0;
    }
    return charge <= 2 ? 1 : charge <= 4 ? 2 : charge == 5 ? 3 : 4;
}

void DrawIndicators(Canvas& game, const GameState& state, const Skin& skin) {
    // The no-last-pick lamp, lit before the first pick of a game.
    DrawPicture(game, skin, state.hasLastPick() ? kLampDarkPicture : kLampLitPicture, kLampBox.left,
                kLampBox.top);

    if (state.freePick) {
        const int look = FreePickLookOf(state);
        DrawPicture(game, skin, kFreePickPictures[look], kFreePickBoxes[look].left,
                    kFreePickBoxes[look].top);
    }
    DrawPicture(game, skin, kLogoPicture, kLogoBox.left, kLogoBox.top);
}

void DrawSquarePicture(Canvas& game, const Skin& skin, Point top, SquareLook look) {
    const Point corner = SquarePictureCorner(top);
    DrawPicture(game, skin, SquarePicture(look.drawnKind, look.look), corner.x, corner.y);
}

void DrawHand(Canvas& game, const GameState& state, const Skin& skin) {
    DrawPicture(game, skin, kHandLabelsPicture, kHandLabelsBox.left, kHandLabelsBox.top);
    const SquareLook current = LookInHand(state.current, state.picks);
    const SquareLook next = LookInHand(state.next, state.picks + 1);
    DrawSquarePicture(game, skin, kCurrentTileTop, current);
    DrawSquarePicture(game, skin, kNextTileTop, next);
}

void DrawCounters(Canvas& game, const GameState& state) {
    DrawLabel(game, 8, 380, "SCORE " + std::to_string(state.score), kLabel);
    DrawLabel(game, 8, 392, "x" + std::to_string(state.multiplier), kFreeGold);
    for (int life = 0; life < 3; ++life) {
        game.Disc(436 + 14 * life, 396, 4, life < state.lives ? Rgb{236, 70, 90} : kLampOff);
    }
}

}  // namespace

SquareLook LookOfSquare(const GameState& state, int row, int col) {
    const Square& square = state.at(row, col);
    if (square.kind == kEmptyKind) {
        return {0, square.style % LookCount(0)};
    }
    if (square.kind == kReactorKind) {
        return {kReactorKind, ReactorLook(state, square)};
    }
    const int drawnKind = DrawnKind(square);
    return {drawnKind, ChooseLook(LookCount(drawnKind), square.style * 5 + row * 7 + col * 3)};
}

SquareLook LookInHand(int kind, int picks) {
    if (kind == kEmptyKind) {
        return {0, 0};
    }
    const int drawnKind = kind == 5 ? DrawnKind(Square{5, 1, false, picks % 3}) : kind;
    return {drawnKind, ChooseLook(LookCount(drawnKind), picks * 3 + kind)};
}

int MarkLookOf(const GameState& state, int row, int col) {
    return (state.at(row, col).style + row + col) % kMarkLooks;
}

int LastPickLookOf(const GameState& state) {
    return state.picks % kLastPickLooks;
}

int FreePickLookOf(const GameState& state) {
    return state.picks % 2;
}

void DrawBoardOnly(Canvas& game, const GameState& state, const Skin& skin) {
    DrawPicture(game, skin, kBoardPicture, 0, 0);
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            DrawSquarePicture(game, skin, SquareTop(row, col), LookOfSquare(state, row, col));
        }
    }
    // Overlays go on top of every square, since they reach into the neighbours.
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Point top = SquareTop(row, col);
            const Square& square = state.at(row, col);
            if (square.kind != kEmptyKind && square.kind != kReactorKind) {
                if (square.level == 2 || square.level == 3) {
                    DrawPicture(game, skin, LevelPicture(square.level), top.x,
                                top.y + kLevelPictureTop);
                }
                if (square.marked) {
                    DrawPicture(game, skin, MarkPicture(MarkLookOf(state, row, col)), top.x, top.y);
                }
            }
        }
    }
    if (state.hasLastPick()) {
        const Point top = SquareTop(state.lastRow, state.lastCol);
        DrawPicture(game, skin, LastPickPicture(LastPickLookOf(state)),
                    top.x - kLastPickPictureLeft, top.y);
    }
}

void DrawBoardScreen(Canvas& game, const GameState& state, const Skin& skin) {
    DrawBoardOnly(game, state, skin);
    DrawHand(game, state, skin);
    DrawIndicators(game, state, skin);
    DrawCounters(game, state);
}

void DrawClassicBoard(Canvas& game) {
    game.VerticalGradient(0, 0, kGameWidth, kGameHeight, kTableTop, kTableBottom);
    game.Diamond(256, 236, 256, 214, kBoardRim);
    game.Diamond(256, 236, 252, 211, kBoardBed);
}

void DrawClassicHandLabels(Canvas& game) {
    DrawLabel(game, 330, 44, "NOW", kLabel);
    DrawLabel(game, 482, 118, "NEXT", kLabel);
}

void DrawClassicLamp(Canvas& game, bool lit) {
    game.Fill(116, 62, 6, 16, Rgb{20, 26, 32});
    game.Fill(118, 64, 2, 12, lit ? kLampOn : kLampOff);
    DrawLabel(game, 126, 66, "START", lit ? kLabel : kLampOff);
}

void DrawClassicFreePick(Canvas& game, int look) {
    if (look == 0) {
        for (int x = 0; x < 28; ++x) {
            game.Set(365 + x, 13, x % 4 < 2 ? kFreeGold : kFreeEdge);
            game.Set(365 + x, 14, kFreeGold);
        }
    } else {
        game.Fill(362, 20, 15, 3, kFreeGold);
        game.Fill(363, 21, 13, 1, kFreeEdge);
    }
    DrawLabel(game, 318, 4, "FREE", kFreeGold);
}

void DrawClassicLogo(Canvas& game) {
    game.Fill(461, 8, 9, 7, Rgb{40, 20, 60});
    game.Fill(463, 10, 5, 3, Rgb{230, 60, 160});
    game.Set(465, 11, Rgb{255, 240, 120});
}

}  // namespace practice
