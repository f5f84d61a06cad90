#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "imaging/PixelBuffer.h"

// The picture of bitmap `id`, read once and kept: the user's own <folder>/<id>.bmp when it is
// there and fits (a readable BMP file of the built-in picture's size), otherwise the built-in
// picture; nothing when the program has no bitmap `id`. A file that does not fit is refused
// with a line in the debug log naming it, and so is the use of one that does.
std::optional<PixelBuffer> LoadBitmapPicture(std::uint16_t id);

// Moves the folder of the user's own bitmaps, by default "bitmaps" beside the settings file,
// and forgets the pictures read so far.
void SetUserBitmapFolder(std::string folder);
