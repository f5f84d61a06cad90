#include "settings/BesideSettings.h"

#include "settings/SettingsLocation.h"

std::string BesideSettingsFile(std::string_view name) {
    const std::string settings = ChooseSettingsPath(CurrentSettingsPlaces());
    // The settings path always names a file inside a folder, so it holds a "/".
    return settings.substr(0, settings.rfind('/') + 1) + std::string(name);
}
