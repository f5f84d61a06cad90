#include "practice/TileLooks.h"

#include <array>

namespace practice {

namespace {

constexpr LookAnchor P = LookAnchor::P;
constexpr LookAnchor Q = LookAnchor::Q;

constexpr std::array<TileLook, 53> kLooks{{
    // Empty squares: plain, scratched, scorched, cracked, holed.
    {0, 0, 3000, P, 5, 5},
    {0, 1, 3026, P, 3, 12},
    {0, 2, 3033, P, 24, 11},
    {0, 3, 3035, P, 17, 13},
    {0, 4, 3036, P, 11, 12},
    // Tiles: the plain look, shining looks whose gem shows at Q, and other artwork at P.
    {1, 0, 3001, P, 12, 12},
    {1, 1, 3031, P, 5, 3},
    {2, 0, 3002, P, 12, 12},
    {4, 0, 3004, P, 12, 12},
    {4, 1, 5126, Q, 8, 6},
    {4, 2, 5128, Q, 8, 4},
    {5, 0, 3005, P, 12, 12},
    {5, 1, 5139, Q, 4, 5},
    {6, 0, 3006, P, 12, 12},
    {6, 1, 5140, Q, 4, 5},
    {8, 0, 3008, P, 12, 12},
    {8, 1, 5132, Q, 3, 7},
    {8, 2, 5136, Q, 6, 3},
    // Reactors: idle, the gauge filling, charged, cooling down.
    {9, 0, 3009, P, 12, 12},
    {9, 1, 3023, P, 24, 18},
    {9, 2, 3027, P, 24, 19},
    {9, 3, 3024, P, 24, 18},
    {9, 4, 3025, P, 24, 18},
    {9, 5, 3034, P, 24, 17},
    {9, 6, 5137, P, 21, 13},
    {10, 0, 3010, P, 12, 12},
    {10, 1, 5138, Q, 5, 4},
    {11, 0, 3011, P, 12, 12},
    {11, 1, 5127, Q, 6, 3},
    {11, 2, 3030, P, 6, 3},
    {11, 3, 3022, P, 4, 9},
    {12, 0, 3012, P, 12, 12},
    {12, 1, 153, Q, 5, 3},
    {13, 0, 3013, P, 12, 12},
    {13, 1, 5124, Q, 8, 4},
    {13, 2, 5129, Q, 8, 2},
    {14, 0, 3014, P, 12, 12},
    {14, 1, 3021, P, 7, 6},
    {14, 2, 5123, Q, 5, 6},
    {15, 0, 3015, P, 12, 12},
    {15, 1, 5122, P, 19, 4},
    {15, 2, 5133, Q, 4, 7},
    {15, 3, 3029, P, 4, 3},
    {16, 0, 3016, P, 12, 12},
    {16, 1, 5130, Q, 8, 3},
    {17, 0, 3017, P, 12, 12},
    {17, 1, 5134, Q, 3, 5},
    {18, 0, 3018, P, 8, 3},
    {18, 1, 3032, P, 5, 3},
    {18, 2, 3028, P, 4, 4},
    {19, 0, 3019, P, 12, 9},
    {19, 1, 5131, Q, 3, 4},
    {19, 2, 5135, Q, 7, 3},
}};

}  // namespace

std::span<const TileLook> TileLooks() {
    return kLooks;
}

int LookCount(int drawnKind) {
    int count = 0;
    for (const TileLook& look : kLooks) {
        count += look.drawnKind == drawnKind ? 1 : 0;
    }
    return count;
}

int LookCode(int drawnKind, int look) {
    for (int i = 0; i < static_cast<int>(kLooks.size()); ++i) {
        if (kLooks[i].drawnKind == drawnKind && kLooks[i].look == look) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace practice
