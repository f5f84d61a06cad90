#include "settings/IniFile.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps instead of overflowing, like the 32-bit result on Windows.
    std::uint32_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

IniContents::IniContents(const TextFileRead& read)
    : document_(read.text.value_or(std::string())),
      refused_(!read.text.has_value()),
      problem_(read.problem) {}

int IniContents::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = document_.Value(section, key);
    if (!value) {
        return defaultValue;
    }
    const std::string_view text = StripQuotes(*value);
    return text.empty() ? defaultValue : ParseInt(text);
}

std::string IniContents::GetString(std::string_view section, std::string_view key,
                                   std::string_view defaultText) const {
    if (const std::optional<std::string> value = document_.Value(section, key)) {
        return std::string(StripQuotes(*value));
    }
    const std::size_t last = defaultText.find_last_not_of(' ');
    return std::string(defaultText.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string IniContents::GetSection(std::string_view section, std::size_t bufferBytes) const {
    std::string buffer;
    for (const std::string& entry : document_.Entries(section)) {
        // The entry, its null character and the closing null character must all fit.
        if (buffer.size() + entry.size() + 2 > bufferBytes) {
            break;
        }
        buffer += entry;
        buffer += '\0';
    }
    buffer += '\0';
    return buffer;
}

IniFile::IniFile(std::string path, FileSteps& steps) : path_(std::move(path)), steps_(steps) {}

IniContents IniFile::Read() const {
    return IniContents(ReadTextFile(path_));
}

bool IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view text) const {
    return WriteStrings(section, {{std::string(key), std::string(text)}});
}

bool IniFile::WriteStrings(std::string_view section, const Entries& entries) const {
    if (HasLineBreak(section)) {
        return false;
    }
    for (const auto& [key, text] : entries) {
        if (HasLineBreak(key) || HasLineBreak(text)) {
            return false;
        }
    }
    const auto edit = [&](const std::string& current) -> std::optional<std::string> {
        IniDocument document(current);
        for (const auto& [key, text] : entries) {
            document.Set(section, key, text);
        }
        return document.Text();
    };
    return UpdateTextFile(path_, edit, steps_);
}
