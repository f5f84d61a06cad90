#include "app/SafeAddress.h"

#include <array>
#include <cstdio>
#include <string>

#include "settings/DebugLog.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) {
            return false;
        }
    }
    return true;
}

// C0 controls, DEL, and the C1 controls as UTF-8 encodes them (0xC2 0x80 to 0xC2 0x9F).
bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                return true;
            }
        }
    }
    return false;
}

// The address with every byte outside printable ASCII written as \xNN, so that the log line
// stays one readable line.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            out += escaped.data();
        }
    }
    return out;
}

}  // namespace

std::string AddressRefusal(std::string_view address) {
    if (address.empty()) {
        return "it has no address";
    }
    std::string_view rest;
    if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else {
        return "only http and https addresses are opened";
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return "its address names no host";
    }
    if (HasControlCharacter(address)) {
        return "its address holds control characters";
    }
    return {};
}

bool IsSafeAddress(std::string_view address) {
    return AddressRefusal(address).empty();
}

bool OpenSafeAddress(std::string_view address, AddressOpener& opener) {
    if (!IsSafeAddress(address)) {
        DebugLog(
            "Refused to open \"%s\": only http and https addresses without control "
            "characters are opened",
            Printable(address).c_str());
        return false;
    }
    opener.Open(std::string(address));
    return true;
}
