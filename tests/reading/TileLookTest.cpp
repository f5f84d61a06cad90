#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "engine/BoardGeometry.h"
#include "engine/ReadingTemplates.h"
#include "engine/TileClassifier.h"
#include "imaging/BmpReader.h"
#include "imaging/CExtBitmap.h"
#include "practice/BoardArt.h"
#include "practice/Canvas.h"
#include "practice/GameState.h"
#include "practice/PracticeLayout.h"
#include "practice/TileArt.h"
#include "practice/TileLooks.h"
#include "res/BitmapTable.h"

namespace {

constexpr int kRow = 4;
constexpr int kCol = 1;

// The board with one square of the given look, as the game draws it.
CExtBitmap BoardWithLook(const practice::TileLook& look) {
    PixelBuffer capture(practice::kGameWidth, practice::kGameHeight);
    practice::Canvas canvas(capture);
    practice::DrawBoardOnly(canvas, practice::GameState{});
    const practice::Point top = practice::SquareTop(kRow, kCol);
    practice::DrawSquare(canvas, top.x, top.y, look.drawnKind, look.look);
    CExtBitmap bitmap;
    bitmap.LoadPixels(std::move(capture));
    return bitmap;
}

// The kind the reader gives a drawn kind: the looks of kind 5 all read as one kind by the end,
// but the classifier itself still tells 4 and 15 apart.
int ClassifyAt(const ReadingTemplates& templates, const CExtBitmap& capture) {
    const TileClassifier classifier(templates);
    const Point p = ClassifyPoint(kRow, kCol);
    Cell cell;
    bool reactorActive = false;
    classifier.ClassifyTile(p.x, p.y, capture, &cell, -1, &reactorActive);
    return cell.kind;
}

// Every look the game shows is read as its kind, and it is its own template that decides:
// without that one template the look is no longer read as its kind. So every test of the
// classifier is the one that decides for some look of the game.
TEST(TileLooks, EachLookIsDecidedByItsOwnTemplate) {
    const ReadingTemplates all;
    for (const practice::TileLook& look : practice::TileLooks()) {
        SCOPED_TRACE(testing::Message() << "template " << look.templateId << ", drawn kind "
                                        << look.drawnKind << ", look " << look.look);
        const CExtBitmap capture = BoardWithLook(look);
        EXPECT_EQ(ClassifyAt(all, capture), look.drawnKind);

        const ReadingTemplates withoutIt([&](std::uint16_t id, CExtBitmap& bitmap) {
            if (id == look.templateId) {
                return;
            }
            if (const auto picture = ReadBmp(FindBitmapResource(id))) {
                bitmap.LoadPixels(*picture);
            }
        });
        EXPECT_NE(ClassifyAt(withoutIt, capture), look.drawnKind);
    }
}

}  // namespace
