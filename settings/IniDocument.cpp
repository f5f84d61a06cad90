#include "settings/IniDocument.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// What one line of the file is. The views point into the line itself.
struct ParsedLine {
    enum class Kind { kOther, kSection, kEntry };
    Kind kind = Kind::kOther;
    std::string_view name;
    std::optional<std::string_view> value;
};

ParsedLine Parse(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';') {
        return {};
    }
    if (text.front() == '[') {
        // Text after the closing bracket does not count; a line without one is read as an entry.
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos) {
            return {ParsedLine::Kind::kSection, Trim(text.substr(1, close - 1)), std::nullopt};
        }
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {ParsedLine::Kind::kEntry, text, std::nullopt};
    }
    return {ParsedLine::Kind::kEntry, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::string EntryLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        const bool crlf = newline != std::string_view::npos && !line.empty() && line.back() == '\r';
        if (crlf) {
            line.remove_suffix(1);
        }
        if (lines_.empty()) {
            crlf_ = crlf;
        }
        lines_.push_back({std::string(line), newline == std::string_view::npos ? crlf_ : crlf});
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const std::optional<SectionLines> lines = FindSection(section);
    if (!lines) {
        return std::nullopt;
    }
    const std::optional<std::size_t> at = FindKey(*lines, key);
    if (!at) {
        return std::nullopt;
    }
    const ParsedLine parsed = Parse(lines_[*at].text);
    if (!parsed.value) {
        return std::nullopt;
    }
    return std::string(*parsed.value);
}

std::vector<std::string> IniDocument::Entries(std::string_view section) const {
    std::vector<std::string> entries;
    const std::optional<SectionLines> lines = FindSection(section);
    if (!lines) {
        return entries;
    }
    for (std::size_t i = lines->header + 1; i < lines->end; ++i) {
        const ParsedLine parsed = Parse(lines_[i].text);
        if (parsed.kind != ParsedLine::Kind::kEntry) {
            continue;
        }
        entries.push_back(parsed.value ? EntryLine(parsed.name, *parsed.value)
                                       : std::string(parsed.name));
    }
    return entries;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    const std::optional<SectionLines> lines = FindSection(section);
    if (!lines) {
        lines_.push_back({"[" + std::string(section) + "]", crlf_});
        lines_.push_back({EntryLine(key, value), crlf_});
        return;
    }
    if (const std::optional<std::size_t> at = FindKey(*lines, key)) {
        lines_[*at].text = EntryLine(Parse(lines_[*at].text).name, value);
        return;
    }
    // After the last entry rather than at the very end, so that blank lines and a comment that
    // introduce the next section stay in front of it.
    std::size_t insertAfter = lines->header;
    for (std::size_t i = lines->header + 1; i < lines->end; ++i) {
        if (Parse(lines_[i].text).kind == ParsedLine::Kind::kEntry) {
            insertAfter = i;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter + 1),
                  Line{EntryLine(key, value), crlf_});
}

std::string IniDocument::Text() const {
    std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view());
    for (const Line& line : lines_) {
        text += line.text;
        text += line.crlf ? "\r\n" : "\n";
    }
    return text;
}

std::optional<IniDocument::SectionLines> IniDocument::FindSection(std::string_view name) const {
    name = Trim(name);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine header = Parse(lines_[i].text);
        if (header.kind != ParsedLine::Kind::kSection || !SameName(header.name, name)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && Parse(lines_[end].text).kind != ParsedLine::Kind::kSection) {
            ++end;
        }
        return SectionLines{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const SectionLines& section,
                                                std::string_view key) const {
    key = Trim(key);
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        const ParsedLine parsed = Parse(lines_[i].text);
        if (parsed.kind == ParsedLine::Kind::kEntry && SameName(parsed.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}
