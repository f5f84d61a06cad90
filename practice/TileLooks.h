#pragma once

#include <span>

// Every look a square of the practice board can have. A look belongs to a drawn kind (0 for an
// empty square; 4, 5 and 15 are the three looks of kind-5 tiles) and is told apart from every
// other look by the picture it shows at one place of the square: its top-left patch (P, 16
// pixels left of and 20 below the square's top corner) or a detail to the right (Q, 26 right of
// and 6 below P). The bitmap cut there from the practice game's own rendering is the look's
// template, named by its id.

namespace practice {

enum class LookAnchor { P, Q };

struct TileLook {
    int drawnKind;
    int look;  // index among the looks of drawnKind
    int templateId;
    LookAnchor anchor;
    int width;
    int height;
};

// All looks, in no particular order; each template id occurs once.
std::span<const TileLook> TileLooks();

// How many looks squares of `drawnKind` have.
int LookCount(int drawnKind);

// The look's number, 1-62, shown in code studs so that no two looks are alike.
int LookCode(int drawnKind, int look);

}  // namespace practice
