#include "engine/BoardReader.h"

#include <algorithm>
#include <cstdint>

#include "engine/BoardGeometry.h"
#include "imaging/Vector3.h"

namespace {

constexpr Point kCurrentTilePoint{370, 36};
constexpr Point kNextTilePoint{425, 81};
// The next tile is held to a tighter tolerance by the ordinary tile templates than the squares.
constexpr int kNextTileTolerance = 70;

constexpr std::uint16_t kLastPickIds[] = {5116, 5117, 5118};
constexpr int kLastPickTolerance = 70;
// The marker's colour, RGB (27, 184, 217) as 0x00BBGGRR, how close a pixel must come to it,
// and how many such pixels show the marker.
constexpr std::uint32_t kLastPickColour = 27 | (184 << 8) | (217 << 16);
constexpr int kLastPickColourDistance = 50;
constexpr int kLastPickMinPixels = 11;

constexpr std::uint16_t kNoLastPickId = 5119;
constexpr Point kNoLastPickPoint{118, 64};
constexpr int kNoLastPickTolerance = 70;

constexpr std::uint16_t kFreePickId = 5142;
constexpr Point kFreePickPoint{365, 13};
constexpr int kFreePickTolerance = 70;
constexpr std::uint16_t kFreePickOtherId = 5144;
constexpr Point kFreePickOtherPoint{362, 20};
constexpr int kFreePickOtherTolerance = 90;

// Kinds 4 and 15 are other looks of kind 5.
void FoldGreen(Cell& cell) {
    if (cell.kind == 4 || cell.kind == 15) {
        cell.kind = 5;
    }
}

}  // namespace

int BoardReader::ReadPlayingBoard(const CExtBitmap& capture, BoardState* board) const {
    board->reactorActive = false;
    int unknownSquares = 0;
    bool lastPickFound = false;
    // Column by column: of two squares showing the last-pick marker, the first in this order wins.
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const Point reference = SquareReference(row, col);
            const Point p = ClassifyPoint(row, col);
            Cell& cell = board->at(row, col);
            classifier_.ClassifyTile(p.x, p.y, capture, &cell, kDefaultTileTolerance,
                                     &board->reactorActive);
            classifier_.ReadLevelAndMark(reference.x, reference.y, capture, &cell);
            const bool showsLastPick = !lastPickFound && ShowsLastPick(capture, reference);
            if (showsLastPick) {
                board->lastRow = row;
                board->lastCol = col;
                lastPickFound = true;
            }
            if (cell.kind == KIND_UNKNOWN) {
                // The last pick's square shows its marker in place of a tile.
                unknownSquares += showsLastPick ? 0 : 1;
                cell = Cell{KIND_EMPTY, 1, false};
            }
        }
    }
    classifier_.ClassifyTile(kCurrentTilePoint.x, kCurrentTilePoint.y, capture, &board->current,
                             kDefaultTileTolerance, &board->reactorActive);
    classifier_.ClassifyTile(kNextTilePoint.x, kNextTilePoint.y, capture, &board->next,
                             kNextTileTolerance, &board->reactorActive);
    if (templates_.Matches(kNoLastPickId, capture, kNoLastPickPoint, kNoLastPickTolerance)) {
        board->lastRow = -1;
        board->lastCol = -1;
    }
    for (Cell& cell : board->cells) {
        FoldGreen(cell);
    }
    FoldGreen(board->current);
    FoldGreen(board->next);
    board->freePick =
        templates_.Matches(kFreePickId, capture, kFreePickPoint, kFreePickTolerance) ||
        templates_.Matches(kFreePickOtherId, capture, kFreePickOtherPoint, kFreePickOtherTolerance);
    return unknownSquares;
}

bool BoardReader::ShowsLastPick(const CExtBitmap& capture, Point reference) const {
    const bool templateMatches = std::ranges::any_of(kLastPickIds, [&](std::uint16_t id) {
        return templates_.Matches(id, capture, reference, kLastPickTolerance);
    });
    if (templateMatches) {
        return true;
    }
    // Failing the templates, enough pixels of the marker's colour in the 22 x 24 area left of
    // and below the reference point show it as well.
    int markerPixels = 0;
    for (int y = reference.y - 4; y <= reference.y + 19; ++y) {
        for (int x = reference.x - 22; x <= reference.x - 1; ++x) {
            if (SquaredColorDistance(capture.PixelAt(x, y), kLastPickColour) <
                    kLastPickColourDistance * kLastPickColourDistance &&
                ++markerPixels >= kLastPickMinPixels) {
                return true;
            }
        }
    }
    return false;
}
