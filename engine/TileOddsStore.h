#pragma once

#include "engine/TileOdds.h"
#include "settings/CConfig.h"

// The tile odds' counts in the settings file, in a section of their own. Counts that are
// missing, negative or not numbers are read as 0, so a damaged section only forgets.
TileOdds::Counts LoadTileOdds(const CConfig& config);

// Writes every count in one replacement of the file; false when it could not be written.
bool SaveTileOdds(const CConfig& config, const TileOdds::Counts& counts);
