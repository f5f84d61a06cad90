#include "app/SupportLinks.h"

#include <array>
#include <cstdio>

#include "app/MenuLayout.h"
#include "app/SafeAddress.h"

namespace support {
namespace {

constexpr std::string_view kHome = "https://tavrelix.example.org/";

std::string Page(std::string_view path) {
    return std::string(kHome) + std::string(path);
}

// Keeps the unreserved characters of RFC 3986 and writes every other byte as %XX.
std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += c;
        } else {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned char>(c));
            out += escaped.data();
        }
    }
    return out;
}

}  // namespace

std::string WebsiteAddress() {
    return Page("");
}
std::string InstructionsAddress() {
    return Page("manual/");
}
std::string FeatureRequestAddress() {
    return Page("support/feature-request");
}
std::string ContactAddress() {
    return Page("support/");
}

std::string BugReportAddress(std::string_view context, std::string_view gameWindowClass) {
    std::string address = Page("support/bug-report?context=") + PercentEncode(context);
    if (!gameWindowClass.empty()) {
        address += "&browser=" + PercentEncode(gameWindowClass);
    }
    return address;
}

}  // namespace support

void SupportLibrary::Forum() {
    OpenSafeAddress(support::WebsiteAddress(), opener_);
}

void SupportLibrary::HelpFile() {
    OpenSafeAddress(support::InstructionsAddress(), opener_);
}

void SupportLibrary::BugReport(std::string_view context, std::string_view gameWindowClass) {
    OpenSafeAddress(support::BugReportAddress(context, gameWindowClass), opener_);
}

void SupportLibrary::RequestAFeature() {
    OpenSafeAddress(support::FeatureRequestAddress(), opener_);
}

bool SupportLibrary::Run(int command, std::string_view gameWindowClass) {
    switch (command) {
        case kWebsiteCommand:
            Forum();
            return true;
        case kInstructionsCommand:
            HelpFile();
            return true;
        case kBugReportCommand:
            BugReport(kBugReportContext, gameWindowClass);
            return true;
        case kRequestFeatureCommand:
            RequestAFeature();
            return true;
        default:
            return false;
    }
}
