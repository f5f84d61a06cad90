#pragma once

// A rectangle in screen (or window) pixels: left and top included, right and bottom excluded,
// as window rectangles are given.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
