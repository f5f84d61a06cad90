#pragma once

#include <string>
#include <string_view>

#include "platform/AddressOpener.h"

// The project's own pages: the website, the instructions, the bug-report and feature-request
// forms and the support contact. Every address the program opens for itself is made here.
namespace support {

// The host of the project's pages, shown as the about box's website link.
inline constexpr std::string_view kWebsiteText = "tavrelix.example.org";
// The support e-mail address, shown as the about box's contact link.
inline constexpr std::string_view kContactText = "support@tavrelix.example.org";

std::string WebsiteAddress();
std::string InstructionsAddress();
std::string FeatureRequestAddress();
std::string ContactAddress();

// The bug-report form, told where in the program the report was started and, when a game
// window was ever found, the class of its program (the browser), both percent-encoded.
std::string BugReportAddress(std::string_view context, std::string_view gameWindowClass);

}  // namespace support

// The four support commands of the menus. Each opens one of the pages above through the safe
// address check.
class SupportLibrary {
  public:
    explicit SupportLibrary(AddressOpener& opener) : opener_(opener) {}

    // Help > Website.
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
    AddressOpener& opener_;
};
