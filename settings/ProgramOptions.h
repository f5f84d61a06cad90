#pragma once

#include <string>

#include "settings/CConfig.h"

// The settings record that the main dialog keeps in memory: the OPTIONS section of the settings
// file, one field per key, named after its key. It is copied by value. The fields hold zero
// until Load fills them; the keys' defaults live in the one table that Load and Save share.
struct ProgramOptions {
    int nPredict = 0;
    int bUseReactor = 0;
    int bTreasureChests = 0;
    int bSaveGoldCards = 0;
    int AlwaysOnTop = 0;
    int AlwaysHint = 0;
    int MinimizeToTray = 0;
    int AlwaysPlayAgain = 0;
    int PlayTime = 0;
    int PlaySoundStartup2 = 0;
    std::string SoundFile;
    int PlaySpeed = 0;
    int WildBingosOnly = 0;
    int UseWildCard = 0;

    // Every field at its key's default.
    static ProgramOptions Defaults();

    // Reads every field from one reading of the file; a key missing from it gives the key's
    // default.
    void Load(const SettingsSnapshot& settings);

    // Writes every field in one replacement of the file, keeping its other lines. False when
    // the file could not be written; it then keeps what it had, and the record stays as it is.
    bool Save(const CConfig& config = CConfig()) const;

    bool operator==(const ProgramOptions&) const = default;
};
