#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/IniFile.h"

// The settings file as read at one moment. A group of reads (all the options, the rooms) takes
// one of these, so the file is read and parsed once for the group, whatever its number of keys.
class SettingsSnapshot {
  public:
    SettingsSnapshot(const std::string& path, IniContents contents);

    // As the CConfig reads of the same name.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultText) const;
    int ReadSection(std::string_view section, std::vector<std::string>& keys,
                    std::vector<std::string>& values) const;

    // One sentence, naming the file, for a file that was refused (every read then gives its
    // default and no write replaces the file) or that is a link to nothing yet; empty when there
    // is nothing to tell.
    const std::string& Problem() const { return problem_; }

  private:
    IniContents contents_;
    std::string problem_;
};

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

    // The whole file, read and parsed once, for a group of reads.
    SettingsSnapshot Read() const;

    // The key's integer value; `defaultValue` when the key or the file is missing. A value of one
    // of our keys is held to the key's range (SettingRange).
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // The key's text, read through a buffer of 32767 characters and ending at its first null
    // character; `defaultText` when the key is missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultText) const;

    // Creates the settings folder, file, section or key as needed and replaces an existing
    // value. False when the file could not be written (it is then unchanged): it is refused,
    // read-only, or another writer kept its lock for seconds.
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
