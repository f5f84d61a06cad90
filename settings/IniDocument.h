#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an initialization file, read and edited the way the Windows profile functions do:
// "[name]" lines start sections, "key=value" lines are entries, lines starting with ';' are
// comments. Names are matched without regard to case, and blanks around names and values do not
// count. Lines are kept as written, so an edit changes only the line it has to.
class IniDocument {
  public:
    // Accepts LF and CRLF line ends, mixed as they come: each line keeps its own ending, so an
    // edit leaves every other byte as it was. Lines added later, and a last line that had no
    // ending, use the ending of the first line. A UTF-8 byte-order mark at the start is set
    // aside and written back by Text.
    explicit IniDocument(std::string_view text);

    // The value of the first `key` in the first section called `section`; nothing when either is
    // missing or the key's line has no "=".
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The entries of the first section called `section` in file order, each as "key=value", or
    // as the bare key for a line without "=". Comments and blank lines are left out.
    std::vector<std::string> Entries(std::string_view section) const;

    // Gives `key` the value `value`: an existing key keeps its line and its spelling, a new key
    // goes after the last entry of its section, a new section goes at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole file, every line ended.
    std::string Text() const;

  private:
    // The header line of a section and the index one past its last line.
    struct SectionLines {
        std::size_t header;
        std::size_t end;
    };

    std::optional<SectionLines> FindSection(std::string_view name) const;
    std::optional<std::size_t> FindKey(const SectionLines& section, std::string_view key) const;

    // One line of the file without its ending, and whether that ending is CRLF (else LF).
    struct Line {
        std::string text;
        bool crlf;
    };

    std::vector<Line> lines_;
    // The ending of new lines: that of the first line.
    bool crlf_ = false;
    bool byteOrderMark_ = false;
};
