#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/IniDocument.h"
#include "settings/TextFile.h"

// The text of an initialization file as read at one moment, read with the observable behaviour
// of the Windows functions GetPrivateProfileInt, GetPrivateProfileString and
// GetPrivateProfileSection. The text is parsed once, whatever the number of keys read from it.
class IniContents {
  public:
    // `read` as ReadTextFile gives it; a refused file reads as empty.
    explicit IniContents(const TextFileRead& read);

    // The value as an integer: optional blanks and sign, then decimal digits; anything after the
    // digits is ignored and a value without digits is 0. A missing key or an empty value gives
    // `defaultValue`. Values beyond 32 bits wrap, as Windows' unsigned result does.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;

    // The value with blanks around it removed and one pair of matching quotes (' or ") around it
    // taken off. A missing key gives `defaultText` without its trailing blanks.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultText) const;

    // The section's entries as the Windows section reader returns them: each "key=value" (or
    // bare key) followed by a null character, then one more null character. Only whole entries
    // that fit in `bufferBytes`, the closing null included, are returned. The number of bytes
    // used, as Windows reports it, is the size of the result less one.
    std::string GetSection(std::string_view section, std::size_t bufferBytes) const;

    // Whether the file was refused (see TextFileRead), and what is worth telling about it.
    bool Refused() const { return refused_; }
    const std::string& Problem() const { return problem_; }

  private:
    IniDocument document_;
    bool refused_;
    std::string problem_;
};

// One initialization file. Nothing is cached: every read opens the file anew, so a change made
// by hand is seen at the next read. A missing, unreadable or refused file reads as empty. Writes
// have the observable behaviour of WritePrivateProfileString and are made one at a time under
// an advisory lock (see UpdateTextFile).
class IniFile {
  public:
    // Keys and their values, in the order they are written.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    explicit IniFile(std::string path, FileSteps& steps = SystemFileSteps());

    // The whole file, read once, for a group of reads.
    IniContents Read() const;

    // Sets `key` in `section` to `text`, creating the file, section or key as needed and keeping
    // every other line. The file is replaced atomically; on failure it is left unchanged and the
    // result is false. Names or text with a line break are refused, since they would change
    // other entries.
    bool WriteString(std::string_view section, std::string_view key, std::string_view text) const;

    // As WriteString for every entry, in one replacement of the file: either all of them are
    // written or none.
    bool WriteStrings(std::string_view section, const Entries& entries) const;

  private:
    std::string path_;
    FileSteps& steps_;
};
