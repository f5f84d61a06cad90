#include "settings/IniFile.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "settings/IniDocument.h"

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

IniDocument Load(const std::string& path) {
    return IniDocument(ReadTextFile(path).value_or(std::string()));
}

// The value as the string reader gives it, or nothing when the key is missing.
std::optional<std::string> Lookup(const std::string& path, std::string_view section,
                                  std::string_view key) {
    const std::optional<std::string> value = Load(path).Value(section, key);
    if (!value) {
        return std::nullopt;
    }
    return std::string(StripQuotes(*value));
}

}  // namespace

IniFile::IniFile(std::string path, FileSteps& steps) : path_(std::move(path)), steps_(steps) {}

int IniFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = Lookup(path_, section, key);
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseInt(*value);
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultText) const {
    if (std::optional<std::string> value = Lookup(path_, section, key)) {
        return std::move(*value);
    }
    const std::size_t last = defaultText.find_last_not_of(' ');
    return std::string(defaultText.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string IniFile::GetSection(std::string_view section, std::size_t bufferBytes) const {
    std::string buffer;
    for (const std::string& entry : Load(path_).Entries(section)) {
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
