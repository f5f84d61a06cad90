#include "app/SupportLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuLayout.h"
#include "app/SafeAddress.h"
#include "tests/app/RecordingOpener.h"

namespace {

using Strings = std::vector<std::string>;

TEST(SupportLinks, EachSupportCommandOpensItsOwnPageOnce) {
    const struct {
        int command;
        const char* gameWindowClass;
        bool handled;
        Strings opened;
    } cases[] = {
        {kWebsiteCommand, "", true, {"https://tavrelix.example.org/"}},
        {kInstructionsCommand, "", true, {"https://tavrelix.example.org/manual/"}},
        {kRequestFeatureCommand,
         "",
         true,
         {"https://tavrelix.example.org/support/feature-request"}},
        {kBugReportCommand,
         "",
         true,
         {"https://tavrelix.example.org/support/bug-report?context=hlpmenu"}},
        {kBugReportCommand,
         "Google-chrome",
         true,
         {"https://tavrelix.example.org/support/bug-report?context=hlpmenu&browser=Google-chrome"}},
        {kBugReportCommand,
         "Mozilla Firefox&x=1/\xC3\xA9",
         true,
         {"https://tavrelix.example.org/support/bug-report?context=hlpmenu"
          "&browser=Mozilla%20Firefox%26x%3D1%2F%C3%A9"}},
        {kAboutCommand, "", false, {}},
        {kProgramOptionsCommand, "", false, {}},
        {50000, "", false, {}},
    };
    for (const auto& c : cases) {
        RecordingOpener opener;
        SupportLibrary library(opener);
        EXPECT_EQ(library.Run(c.command, c.gameWindowClass), c.handled) << c.command;
        EXPECT_EQ(opener.opened, c.opened) << c.command << " " << c.gameWindowClass;
    }
}

TEST(SupportLinks, TheAboutBoxLinksPassTheAddressCheck) {
    for (const std::string& address : {support::WebsiteAddress(), support::ContactAddress()}) {
        EXPECT_TRUE(IsSafeAddress(address)) << address;
    }
}

}  // namespace
