#pragma once

#include <QIcon>

// Icons of the program, by resource id.
enum ProgramIconId : int {
    kProgramIcon = 128,
    kFolderIcon = 137,
    kPlayIcon = 138,
};

// Icon `id` with every size the program has of it; a null icon when it has none.
QIcon ProgramIcon(int id);
