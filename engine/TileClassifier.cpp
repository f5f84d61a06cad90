#include "engine/TileClassifier.h"

#include <algorithm>
#include <cstdint>

namespace {

// Where a test places its template: at the classification point P or at Q = P + (26, 6).
enum class Anchor { P, Q };

struct KindTest {
    std::uint16_t id;
    Anchor anchor;
    int tolerance;
    int kind;
};

// Tested before the per-kind templates: a detail of kind 15 and the looks of an empty square.
constexpr KindTest kBeforeTiles[] = {
    {5122, Anchor::P, 40, 15}, {3026, Anchor::P, 50, 0}, {3033, Anchor::P, 50, 0},
    {3035, Anchor::P, 50, 0},  {3036, Anchor::P, 50, 0},
};

// Reactor gauges and small details, tested in this order after the per-kind templates.
constexpr KindTest kAfterTiles[] = {
    {3023, Anchor::P, 50, 9},  {3027, Anchor::P, 50, 9},  {3024, Anchor::P, 50, 9},
    {3025, Anchor::P, 50, 9},  {3034, Anchor::P, 50, 9},  {5137, Anchor::P, 50, 9},
    {5124, Anchor::Q, 90, 13}, {5129, Anchor::Q, 90, 13}, {153, Anchor::Q, 90, 12},
    {5126, Anchor::Q, 40, 4},  {5128, Anchor::Q, 40, 4},  {5127, Anchor::Q, 40, 11},
    {5130, Anchor::Q, 40, 16}, {5138, Anchor::Q, 40, 10}, {5139, Anchor::Q, 40, 5},
    {5140, Anchor::Q, 40, 6},  {5131, Anchor::Q, 40, 19}, {5135, Anchor::Q, 40, 19},
    {5132, Anchor::Q, 40, 8},  {5136, Anchor::Q, 40, 8},  {5133, Anchor::Q, 40, 15},
    {5134, Anchor::Q, 60, 17}, {3021, Anchor::P, 50, 14}, {5123, Anchor::Q, 90, 14},
    {3029, Anchor::P, 30, 15}, {3030, Anchor::P, 50, 11}, {3022, Anchor::P, 50, 11},
    {3031, Anchor::P, 50, 1},  {3032, Anchor::P, 50, 18}, {3028, Anchor::P, 50, 18},
};

// The gauge of a charged reactor; its match also reports the reactors as active.
constexpr std::uint16_t kActiveReactorId = 3034;

// The per-kind templates are the tile-table slots 0 to 19.
constexpr int kPerKindSlots = 20;

constexpr int kOrdinaryTolerance = 125;
constexpr std::uint16_t kLevel2Id = 5108;
constexpr std::uint16_t kLevel3Id = 5109;
constexpr int kLevelTolerance = 125;
constexpr std::uint16_t kMarkIds[] = {5111, 5112, 5113, 5114, 5115, 5120, 5141};
constexpr int kMarkTolerance = 100;

// The empty square, the wild tile and the three green kinds keep fixed tolerances, so that the
// caller's tolerance reaches only the ordinary kinds.
int PerKindTolerance(int kind, int tol) {
    switch (kind) {
        case 0:
            return 50;
        case 18:
            return 150;
        case 4:
        case 5:
        case 15:
            return 75;
        default:
            return tol == kDefaultTileTolerance ? kOrdinaryTolerance : tol;
    }
}

}  // namespace

void TileClassifier::ClassifyTile(int x, int y, const CExtBitmap& capture, Cell* out, int tol,
                                  bool* reactorActive) const {
    *out = Cell{FindKind({x, y}, capture, tol, reactorActive), 1, false};
}

int TileClassifier::FindKind(Point p, const CExtBitmap& capture, int tol,
                             bool* reactorActive) const {
    // The small details are tested at a second point, right of and below P.
    const Point q{p.x + 26, p.y + 6};
    const auto passes = [&](const KindTest& test) {
        return templates_.Matches(test.id, capture, test.anchor == Anchor::P ? p : q,
                                  test.tolerance);
    };
    for (const KindTest& test : kBeforeTiles) {
        if (passes(test)) {
            return test.kind;
        }
    }
    for (int kind = 0; kind < kPerKindSlots; ++kind) {
        if (MatchesAt(templates_.Tile(kind), capture, p, PerKindTolerance(kind, tol))) {
            return kind;
        }
    }
    for (const KindTest& test : kAfterTiles) {
        if (passes(test)) {
            if (test.id == kActiveReactorId) {
                *reactorActive = true;
            }
            return test.kind;
        }
    }
    return KIND_UNKNOWN;
}

void TileClassifier::ReadLevelAndMark(int x, int y, const CExtBitmap& capture, Cell* out) const {
    const Point at{x, y};
    if (templates_.Matches(kLevel2Id, capture, at, kLevelTolerance)) {
        out->level = 2;
    } else if (templates_.Matches(kLevel3Id, capture, at, kLevelTolerance)) {
        out->level = 3;
    } else {
        out->level = 1;
    }
    out->marked = std::ranges::any_of(kMarkIds, [&](std::uint16_t id) {
        return templates_.Matches(id, capture, at, kMarkTolerance);
    });
}
