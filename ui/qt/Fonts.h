#pragma once

#include <QFont>

#include "res/Fonts.h"

// The face at its size in points at a fixed 96 dots per inch, smoothed.
QFont FaceFont(const fonts::Face& face);

// The numbers on the board view's squares, drawn crisp like a bitmap font.
QFont CellFont();
