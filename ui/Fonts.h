#pragma once

#include <QFont>

// The window's fonts at a fixed 96 dots per inch: Liberation Sans, which has Arial's metrics,
// at `points` points, smoothed.
QFont WindowFont(int points, bool bold);

// The small font of the numbers on the board view's squares, drawn crisp like a bitmap font.
QFont CellFont();
