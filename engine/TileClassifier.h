#pragma once

#include "engine/BoardState.h"
#include "engine/ReadingTemplates.h"
#include "imaging/CExtBitmap.h"

// The tolerance argument of ClassifyTile that stands for 125, the usual tolerance of the
// ordinary tile templates.
inline constexpr int kDefaultTileTolerance = -1;

// Tells the kind of a tile, its printed level and its mark from a capture, by a fixed sequence
// of template tests. It keeps a reference to the templates, which must outlive it.
class TileClassifier {
  public:
    explicit TileClassifier(const ReadingTemplates& templates) : templates_(templates) {}

    // Writes the kind found at P = (x, y) (KIND_UNKNOWN when no test matches), level 1 and not
    // marked into *out. `tol` is the tolerance of the ordinary tile templates, or
    // kDefaultTileTolerance; the other tests have fixed tolerances. Sets *reactorActive when the
    // active-reactor template decided, and never clears it.
    void ClassifyTile(int x, int y, const CExtBitmap& capture, Cell* out, int tol,
                      bool* reactorActive) const;

    // Writes the printed level (1, 2 or 3) and whether a mark is shown at (x, y) into *out.
    void ReadLevelAndMark(int x, int y, const CExtBitmap& capture, Cell* out) const;

  private:
    int FindKind(Point p, const CExtBitmap& capture, int tol, bool* reactorActive) const;

    const ReadingTemplates& templates_;
};
