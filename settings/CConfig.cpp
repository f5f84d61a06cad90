#include "settings/CConfig.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "settings/SettingRanges.h"
#include "settings/SettingsLocation.h"

namespace {

// The size of the buffers the text and section readers fill, in characters.
constexpr std::size_t kBufferChars = 32767;

}  // namespace

SettingsSnapshot::SettingsSnapshot(const std::string& path, IniContents contents)
    : contents_(std::move(contents)) {
    if (contents_.Problem().empty()) {
        return;
    }
    problem_ = "The settings file " + path + " " + contents_.Problem() +
               (contents_.Refused()
                    ? ", so Tavrelix starts with its default settings and leaves the file as it is."
                    : ", so Tavrelix starts with its default settings and the first change makes "
                      "it.");
}

int SettingsSnapshot::GetInt(std::string_view section, std::string_view key,
                             int defaultValue) const {
    const int value = contents_.GetInt(section, key, defaultValue);
    const std::optional<IntRange> range = SettingRange(section, key);
    return range ? std::clamp(value, range->min, range->max) : value;
}

std::string SettingsSnapshot::GetString(std::string_view section, std::string_view key,
                                        std::string_view defaultText) const {
    std::string text = contents_.GetString(section, key, defaultText);
    // The buffer holds at most kBufferChars - 1 characters and its null terminator.
    text.resize(std::min({text.size(), text.find('\0'), kBufferChars - 1}));
    return text;
}

int SettingsSnapshot::ReadSection(std::string_view section, std::vector<std::string>& keys,
                                  std::vector<std::string>& values) const {
    keys.clear();
    values.clear();
    const std::string buffer = contents_.GetSection(section, kBufferChars);
    const std::size_t bytesUsed = buffer.size() - 1;
    std::size_t at = 0;
    while (at < bytesUsed && buffer[at] != '\0') {
        const std::string_view entry(buffer.c_str() + at);
        const std::size_t equals = entry.find('=');
        keys.emplace_back(entry.substr(0, equals));
        values.emplace_back(equals == std::string_view::npos ? std::string_view()
                                                             : entry.substr(equals + 1));
        at += entry.size() + 1;
    }
    keys.shrink_to_fit();
    values.shrink_to_fit();
    return static_cast<int>(keys.size());
}

CConfig::CConfig() : CConfig(ChooseSettingsPath(CurrentSettingsPlaces())) {}

CConfig::CConfig(std::string settingsPath, FileSteps& steps)
    : path(std::move(settingsPath)), steps_(&steps) {}

SettingsSnapshot CConfig::Read() const {
    return SettingsSnapshot(path, IniFile(path).Read());
}

int CConfig::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    return Read().GetInt(section, key, defaultValue);
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultText) const {
    return Read().GetString(section, key, defaultText);
}

bool CConfig::WriteString(std::string_view section, std::string_view key,
                          std::string_view text) const {
    return WriteStrings(section, {{std::string(key), std::string(text)}});
}

bool CConfig::WriteStrings(std::string_view section, const IniFile::Entries& entries) const {
    // The per-user settings folder may not exist before the first write. A failure here shows
    // up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return IniFile(path, *steps_).WriteStrings(section, entries);
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, int value) const {
    // std::to_string formats an int exactly as "%d" does.
    return WriteString(section, key, std::to_string(value));
}

int CConfig::ReadSection(std::string_view section, std::vector<std::string>& keys,
                         std::vector<std::string>& values) const {
    return Read().ReadSection(section, keys, values);
}
