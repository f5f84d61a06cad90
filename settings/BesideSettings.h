#pragma once

#include <string>
#include <string_view>

// The path of `name` in the folder that holds the settings file (settings/SettingsLocation.h).
// The reader keeps its debug log and its training aid's folder there.
std::string BesideSettingsFile(std::string_view name);
