#include "app/SupportLinks.h"

#include <array>
#include <cstdio>

#include "app/MenuLayout.h"
#include "app/SafeAddress.h"
#include "settings/DebugLog.h"
#include "settings/ProgramPath.h"

namespace {

// Set by the build (CMake options TAVRELIX_SUPPORT_WEBSITE and TAVRELIX_SUPPORT_EMAIL).
constexpr std::string_view kBuiltWebsite = TAVRELIX_SUPPORT_WEBSITE;
constexpr std::string_view kBuiltEmail = TAVRELIX_SUPPORT_EMAIL;

constexpr std::string_view kSupportSection = "Support";
constexpr std::string_view kWebsiteKey = "Website";
constexpr std::string_view kEmailKey = "Email";

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Keeps the unreserved characters of RFC 3986 and those in `keep`, and writes every other byte
// as %XX.
std::string PercentEncode(std::string_view text, std::string_view keep = {}) {
    std::string out;
    for (const char c : text) {
        if (Unreserved(c) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            std::array<char, 4> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "%%%02X", static_cast<unsigned char>(c));
            out += escaped.data();
        }
    }
    return out;
}

std::string ManualPage(const SupportAddresses& at, std::string_view page) {
    return support::FileAddress(at.manualDir + "/" + std::string(page));
}

}  // namespace

SupportAddresses SupportAddresses::Read(const CConfig& config, std::string manualDir) {
    SupportAddresses addresses;
    addresses.website = config.GetString(kSupportSection, kWebsiteKey, kBuiltWebsite);
    if (!addresses.website.empty() && addresses.website.back() != '/') {
        addresses.website += '/';
    }
    addresses.email = config.GetString(kSupportSection, kEmailKey, kBuiltEmail);
    if (!addresses.email.empty() && !support::IsPlainEmail(addresses.email)) {
        DebugLog("The support e-mail address \"%s\" is not a plain address and is not shown",
                 PercentEncode(addresses.email, "@+").c_str());
        addresses.email.clear();
    }
    addresses.manualDir = std::move(manualDir);
    return addresses;
}

std::string SupportAddresses::InstalledManualDir() {
    return GetDataDir() + "/manual";
}

namespace support {

std::string FileAddress(std::string_view path) {
    return "file://" + PercentEncode(path, "/");
}

bool IsPlainEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == email.size()) {
        return false;
    }
    const auto allowed = [](std::string_view part, std::string_view extra) {
        for (const char c : part) {
            const bool alnum =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            if (!alnum && extra.find(c) == std::string_view::npos) {
                return false;
            }
        }
        return true;
    };
    const std::string_view host = email.substr(at + 1);
    return allowed(email.substr(0, at), "._%+-") && allowed(host, ".-") && host.front() != '.' &&
           host.front() != '-';
}

std::string WebsiteAddress(const SupportAddresses& at) {
    return at.website;
}

std::string InstructionsAddress(const SupportAddresses& at) {
    return at.website.empty() ? ManualPage(at, "index.html") : at.website + "manual/";
}

std::string FeatureRequestAddress(const SupportAddresses& at) {
    return at.website.empty() ? ManualPage(at, "feature-request.html")
                              : at.website + "support/feature-request";
}

std::string ContactAddress(const SupportAddresses& at) {
    return at.email.empty() ? std::string() : "mailto:" + at.email;
}

std::string BugReportAddress(const SupportAddresses& at, std::string_view context,
                             std::string_view gameWindowClass) {
    if (at.website.empty()) {
        return ManualPage(at, "bug-report.html");
    }
    std::string address = at.website + "support/bug-report?context=" + PercentEncode(context);
    if (!gameWindowClass.empty()) {
        address += "&browser=" + PercentEncode(gameWindowClass);
    }
    return address;
}

}  // namespace support

void SupportLibrary::Open(const std::string& address) {
    if (address.empty()) {
        return;
    }
    // Without a website every address is one of the manual's, which the program names itself;
    // a website may come from a file anyone can edit, so its pages pass the check.
    if (addresses_.website.empty()) {
        opener_.Open(address);
    } else {
        OpenSafeAddress(address, opener_);
    }
}

void SupportLibrary::Forum() {
    Open(support::WebsiteAddress(addresses_));
}

void SupportLibrary::HelpFile() {
    Open(support::InstructionsAddress(addresses_));
}

void SupportLibrary::BugReport(std::string_view context, std::string_view gameWindowClass) {
    Open(support::BugReportAddress(addresses_, context, gameWindowClass));
}

void SupportLibrary::RequestAFeature() {
    Open(support::FeatureRequestAddress(addresses_));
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
