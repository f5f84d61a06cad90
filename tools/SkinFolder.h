#pragma once

#include <optional>
#include <string>

#include "practice/Skin.h"

// A skin kept as a folder: ordinary PNG pictures and skin.txt, which names the skin and, one
// line each, the file of every picture (docs/skins.md describes the format).

struct SkinFolder {
    std::optional<practice::Skin> skin;  // nothing when the folder was refused
    std::string name;                    // the skin's name from skin.txt
    std::string error;                   // one sentence that names the file at fault
};

// Reads the skin in `folder`. It is refused when skin.txt is missing or names a picture the
// game does not draw, and when a picture's file is missing, is not a readable PNG file or does
// not have the picture's size.
SkinFolder LoadSkinFolder(const std::string& folder);

// Writes `skin` into `folder` (which must exist) as <picture>.png files and skin.txt; false
// when a file cannot be written.
bool WriteSkinFolder(const std::string& folder, const std::string& name,
                     const practice::Skin& skin);

// The skin to play with: the classic look when `folder` is empty, otherwise the folder's.
SkinFolder SkinFromOption(const std::string& folder);
