#pragma once

#include <string>

// What decides where the settings file lives.
struct SettingsPlaces {
    // The running program's folder; empty when it is unknown.
    std::string programDir;
    // Whether the program may write in that folder, as in a portable install.
    bool programDirWritable = false;
    // $XDG_CONFIG_HOME, empty when unset.
    std::string xdgConfigHome;
    // The user's home folder.
    std::string home;
    // Whether the program is installed into a prefix (settings/ProgramPath.h), where its folder
    // is shared by other programs even when this user may write in it, as root may.
    bool installed = false;
};

// Tavrel.ini beside the program when its folder is writable and it is not installed; otherwise
// tavrelix/Tavrel.ini in the user's configuration folder ($XDG_CONFIG_HOME when it is an absolute
// path, else
// ~/.config).
std::string ChooseSettingsPath(const SettingsPlaces& places);

// The places of the running program and its user.
SettingsPlaces CurrentSettingsPlaces();
