#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/IniFile.h"

// The accessor through which every read and write of the settings file goes. It holds only the
// file's path and the file operations its writes use; callers make one for each group of
// accesses and let it go.
class CConfig {
  public:
    // The settings file in its usual place (see SettingsLocation.h).
    CConfig();
    // `steps` does the file operations of every write; tests pass their own.
    explicit CConfig(std::string settingsPath, FileSteps& steps = SystemFileSteps());
    virtual ~CConfig() = default;

    // The key's integer value; `defaultValue` when the key or the file is missing. A value of one
    // of our keys is held to the key's range (SettingRange).
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // The key's text, read through a buffer of 32767 characters and ending at its first null
    // character; `defaultText` when the key is missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultText) const;

    // Creates the settings folder, file, section or key as needed and replaces an existing
    // value. False when the file could not be written; it is then unchanged.
    bool WriteString(std::string_view section, std::string_view key, std::string_view text) const;

    // Writes every entry of `entries` into `section` with one replacement of the file: all of
    // them or, when it fails, none.
    bool WriteStrings(std::string_view section, const IniFile::Entries& entries) const;

    // Writes `value` as plain decimal text, as "%d" formats it.
    bool WriteInt(std::string_view section, std::string_view key, int value) const;

    // Fills `keys` and `values` with the section's entries in file order, key i with value i,
    // and returns their number. An entry is split at its first "="; one without "=" is all key
    // and has an empty value. Only the entries that fit in 32767 bytes are read.
    int ReadSection(std::string_view section, std::vector<std::string>& keys,
                    std::vector<std::string>& values) const;

    // The full path of the settings file.
    std::string path;

  private:
    FileSteps* steps_;
};
