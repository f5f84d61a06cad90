#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/AddressOpener.h"
#include "settings/CConfig.h"

// Where the project's support lives. A packager sets the website and the contact address at
// build time (the CMake options TAVRELIX_SUPPORT_WEBSITE and TAVRELIX_SUPPORT_EMAIL); the
// settings file's [Support] section (Website=, Email=) overrides them, an empty value included.
// Without a website the manual installed with the program takes the website's place.
struct SupportAddresses {
    // The website's address ending in "/", or empty: none.
    std::string website;
    // The contact e-mail address, or empty: none, or one that is not a plain address.
    std::string email;
    // The folder of the installed manual's HTML pages.
    std::string manualDir;

    // The build's addresses as the settings in `config` override them, and the manual in
    // `manualDir`.
    static SupportAddresses Read(const CConfig& config, std::string manualDir);
    // The manual's folder beside the program's data (see ProgramPath.h).
    static std::string InstalledManualDir();
};

// Every address the program opens for itself is made here.
namespace support {

// A file: address for a local path, its bytes outside the unreserved ones percent-encoded.
std::string FileAddress(std::string_view path);
// Whether `email` is a plain address (letters, digits and ._%+- before one "@", a host of
// letters, digits, "." and "-" after it) that a mailto: address may carry unchanged.
bool IsPlainEmail(std::string_view email);

// Each empty when the address cannot be made (no website, no e-mail address).
std::string WebsiteAddress(const SupportAddresses& at);
std::string InstructionsAddress(const SupportAddresses& at);
std::string FeatureRequestAddress(const SupportAddresses& at);
std::string ContactAddress(const SupportAddresses& at);
// The bug-report form, told where in the program the report was started and, when a game
// window was ever found, the class of its program (the browser), both percent-encoded; without
// a website, the manual's page on what a report should hold.
std::string BugReportAddress(const SupportAddresses& at, std::string_view context,
                             std::string_view gameWindowClass);

}  // namespace support

// The four support commands of the menus. Each opens one of the pages above: the website's
// pages through the safe address check, the manual's pages (which the program itself names)
// as they are.
class SupportLibrary {
  public:
    SupportLibrary(AddressOpener& opener, SupportAddresses addresses)
        : opener_(opener), addresses_(std::move(addresses)) {}

    // Help > Website; nothing without a website.
    void Forum();
    // Help > Instructions.
    void HelpFile();
    // Help > Submit a bug report. `gameWindowClass` is empty when no game window was found.
    void BugReport(std::string_view context, std::string_view gameWindowClass);
    // Options > Request a feature.
    void RequestAFeature();

    // Runs the support command `command` of the menus (see MenuLayout.h); false, with nothing
    // opened, for any other command. The bug report is started from the Help menu and names the
    // game window's class, empty when no game window was found.
    bool Run(int command, std::string_view gameWindowClass);

  private:
    void Open(const std::string& address);

    AddressOpener& opener_;
    SupportAddresses addresses_;
};
