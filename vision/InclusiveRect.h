#pragma once

// A rectangle of pixels given by its left, top, right and bottom pixel, all four included: it
// covers right - left + 1 columns and bottom - top + 1 rows. The analysis routines and the text
// reader take their areas in this form, in window coordinates.
struct InclusiveRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const InclusiveRect&, const InclusiveRect&) = default;
};
