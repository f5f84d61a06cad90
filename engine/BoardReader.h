#pragma once

#include "engine/BoardState.h"
#include "engine/ReadingTemplates.h"
#include "engine/TileClassifier.h"
#include "imaging/CExtBitmap.h"

// Reads the playing board from one capture of the 510 x 440 game rectangle: every square, the
// current and the next tile, the last pick and the free-pick indicator. It keeps a reference to
// the templates, which must outlive it.
class BoardReader {
  public:
    explicit BoardReader(const ReadingTemplates& templates)
        : templates_(templates), classifier_(templates) {}

    // Overwrites *board with the reading of `capture` (capture coordinates). The last pick
    // found before stays when the capture shows none; reactorActive tells whether any tile of
    // this reading showed a charged reactor. A square that matches no known look is stored as
    // empty; the result counts them, but for the last pick's square, which shows its marker, so
    // that a caller can refuse a board it could not fully see.
    int ReadPlayingBoard(const CExtBitmap& capture, BoardState* board) const;

  private:
    bool ShowsLastPick(const CExtBitmap& capture, Point reference) const;

    const ReadingTemplates& templates_;
    TileClassifier classifier_;
};
