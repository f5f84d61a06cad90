#pragma once

#include <string>

// The folder, ending in "/", where the training aid (TextRecog::DumpUnknownGlyph) writes the
// glyphs that the table does not know: by default "unknown/" beside the settings file. The
// program never creates it; without it, only the log lines are written.
std::string UnknownGlyphFolder();

// Chooses another folder, as the glyph collecting tool and the tests do.
void SetUnknownGlyphFolder(std::string folder);
