#pragma once

// A pixel position: in the screen, a window, a capture or the miniature board, as the user of
// the value says.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
