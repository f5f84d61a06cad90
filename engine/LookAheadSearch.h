#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/BoardState.h"
#include "engine/SearchBudget.h"
#include "engine/TileOdds.h"

// The deeper search behind the look-ahead setting: it plays the current and the next tile and
// then `depth` more tiles that are not known yet, weighing each tile that may come by its
// estimated chance, and takes the pick whose expected gain is the largest. It knows the same
// rules as the move search of MoveSearch.h: picks that follow the last one, marked tiles from
// anywhere, reactors while active (or when stuck, unless only active reactors may be used), the
// wild tile, and picks of the current kind anywhere once stuck, which cost a life.
//
// The first two picks are always searched whole; each deeper level is searched only while the
// budget lasts, and a level the budget cuts short is not used. An object keeps its working
// memory between calls, so a search allocates nothing.

// The depths the search offers, and the one it is meant to be used at.
inline constexpr int kDeepestLookAhead = 3;
inline constexpr int kDefaultLookAhead = 1;
// The time one move may take.
inline constexpr std::chrono::microseconds kLookAheadBudget{1000};

class LookAheadSearch {
  public:
    // The square to pick on `board` with `depth` (1 to kDeepestLookAhead; larger is taken as the
    // deepest) unknown tiles after the next one; the move search's choice when the look-ahead
    // finds no pick. False, with row and col untouched, when neither finds a square.
    bool FindMove(const BoardState& board, int useActiveReactorOnly, int depth,
                  const TileOdds& odds, SearchBudget& budget, int* row, int* col);

    // The deepest level of the last search that was searched whole: 0 for the current and the
    // next tile only.
    int CompletedDepth() const { return completedDepth_; }

  private:
    static constexpr int kMaxPicks = 2 + kDeepestLookAhead;
    static constexpr std::int8_t kNoSquare = -1;

    enum class PickKind : std::uint8_t { Follows, Marked, Reactor, Jump };
    struct Pick {
        std::int8_t square = 0;
        PickKind kind = PickKind::Follows;
    };

    // The position as the search plays it.
    struct Position {
        std::array<std::int8_t, kSquareCount> kind{};
        std::array<std::int8_t, kSquareCount> level{};
        std::array<bool, kSquareCount> marked{};
        int current = KIND_UNKNOWN;  // KIND_UNKNOWN: not dealt yet
        int next = KIND_UNKNOWN;
        int last = kNoSquare;
        bool freePick = false;
        bool reactorActive = false;
        int multiplier = 1;
        int tiles = 0;
    };

    // One level of the search: its position and its picks.
    struct Frame {
        Position position;
        std::array<Pick, kSquareCount> picks{};
        TileOdds::Outcomes outcomes{};
    };

    // Whether a pick of `square` follows the last pick (or there is none, or it was free).
    static bool Follows(const Position& p, int square);
    // The tiles that may be dealt onto the board of `p`, with their chances; returns how many.
    int Deals(const Position& p, TileOdds::Outcomes& outcomes);
    int LegalPicks(const Position& p, std::array<Pick, kSquareCount>& picks) const;
    // Plays `pick` from `from` into `to`; returns what it gains.
    double Play(const Position& from, const Pick& pick, Position& to) const;
    double BestPickValue(int level, int picksLeft);
    double ExpectedValue(int level, int picksLeft);
    double Evaluate(int level);
    bool OutOfTime();

    std::array<Frame, kMaxPicks + 1> frames_{};
    // The deals worked out in this search, by the set of plain kinds on the board (one bit per
    // kind).
    struct CachedDeals {
        std::uint32_t kinds = 0;
        int count = 0;
        TileOdds::Outcomes outcomes{};
    };
    static constexpr int kDealsCacheSize = 16;
    std::array<CachedDeals, kDealsCacheSize> dealsCache_{};
    int dealsCached_ = 0;
    const TileOdds* odds_ = nullptr;
    SearchBudget* budget_ = nullptr;
    bool activeReactorOnly_ = false;
    bool budgetApplies_ = false;
    bool stopped_ = false;
    std::uint32_t nodes_ = 0;
    int completedDepth_ = 0;
};
