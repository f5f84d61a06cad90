#pragma once

#include <string>
#include <vector>

#include "imaging/PixelBuffer.h"

namespace art {

// The main window's skin: display panel, statistics strip, button strip and status strip.
PixelBuffer DrawSkin();

// One picture of a button face, with the id the window loads it by.
struct ButtonPicture {
    int id;
    PixelBuffer picture;
};

// The 24 button pictures: for each face (Show Hint, Autoplay, Stop, Play Hint, Collapse,
// Expand) the normal, hover (lighter), pressed (darker) and disabled (grey) pictures.
std::vector<ButtonPicture> DrawButtons();

}  // namespace art
