#include "settings/SettingsLocation.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

#include "settings/ProgramPath.h"
#include "settings/SettingsKeys.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDir() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid())) {
            home = user->pw_dir;
        }
    }
    return home;
}

}  // namespace

std::string ChooseSettingsPath(const SettingsPlaces& places) {
    if (!places.programDir.empty() && places.programDirWritable && !places.installed) {
        return places.programDir + "/" + std::string(kSettingsFileName);
    }
    // The XDG rules say a relative $XDG_CONFIG_HOME is invalid and must be ignored.
    const std::string configDir =
        places.xdgConfigHome.starts_with('/') ? places.xdgConfigHome : places.home + "/.config";
    return configDir + "/tavrelix/" + std::string(kSettingsFileName);
}

SettingsPlaces CurrentSettingsPlaces() {
    SettingsPlaces places;
    places.programDir = GetProgramDir();
    places.programDirWritable =
        !places.programDir.empty() && ::access(places.programDir.c_str(), W_OK) == 0;
    places.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    places.home = HomeDir();
    places.installed = !InstalledDataDir(places.programDir).empty();
    return places;
}
