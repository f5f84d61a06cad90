#pragma once

#include "tools/art/Raster.h"

namespace art {

// The program's icon, size x size pixels on a transparent ground: a dark rounded tile holding
// a small diamond of coloured squares, one of them ringed as a hint.
Raster DrawProgramIcon(int size);

// 16 x 16 icons of the options dialog: an open folder (browse) and a red triangle pointing
// right (play).
Raster DrawFolderIcon();
Raster DrawPlayIcon();

}  // namespace art
