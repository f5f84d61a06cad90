#include "app/SupportLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuLayout.h"
#include "settings/DebugLog.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

const SupportAddresses kWithWebsite{"https://example.org/tavrelix/", "", "/opt/t/manual"};
const SupportAddresses kWithoutWebsite{"", "", "/opt/t/my manual"};

TEST(SupportLinks, EachSupportCommandOpensItsOwnPageOnce) {
    const struct {
        const SupportAddresses& addresses;
        int command;
        const char* gameWindowClass;
        bool handled;
        Strings opened;
    } cases[] = {
        {kWithWebsite, kWebsiteCommand, "", true, {"https://example.org/tavrelix/"}},
        {kWithWebsite, kInstructionsCommand, "", true, {"https://example.org/tavrelix/manual/"}},
        {kWithWebsite,
         kRequestFeatureCommand,
         "",
         true,
         {"https://example.org/tavrelix/support/feature-request"}},
        {kWithWebsite,
         kBugReportCommand,
         "",
         true,
         {"https://example.org/tavrelix/support/bug-report?context=hlpmenu"}},
        {kWithWebsite,
         kBugReportCommand,
         "Mozilla Firefox&x=1/\xC3\xA9",
         true,
         {"https://example.org/tavrelix/support/bug-report?context=hlpmenu"
          "&browser=Mozilla%20Firefox%26x%3D1%2F%C3%A9"}},
        // Without a website: the installed manual's pages, and no website to open.
        {kWithoutWebsite, kWebsiteCommand, "", true, {}},
        {kWithoutWebsite, kInstructionsCommand, "", true, {"file:///opt/t/my%20manual/index.html"}},
        {kWithoutWebsite,
         kRequestFeatureCommand,
         "",
         true,
         {"file:///opt/t/my%20manual/feature-request.html"}},
        {kWithoutWebsite,
         kBugReportCommand,
         "chromium",
         true,
         {"file:///opt/t/my%20manual/bug-report.html"}},
        {kWithWebsite, kAboutCommand, "", false, {}},
        {kWithoutWebsite, kProgramOptionsCommand, "", false, {}},
        {kWithWebsite, 50000, "", false, {}},
    };
    for (const auto& c : cases) {
        RecordingOpener opener;
        SupportLibrary library(opener, c.addresses);
        EXPECT_EQ(library.Run(c.command, c.gameWindowClass), c.handled) << c.command;
        EXPECT_EQ(opener.opened, c.opened) << c.command << " " << c.gameWindowClass;
    }
}

// The settings file overrides the build's addresses (which this build leaves empty); a website
// that is not http or https is refused when opened, an e-mail address that is not plain is
// dropped.
TEST(SupportLinks, TheSettingsFileSetsTheAddresses) {
    const struct {
        const char* name;
        std::string file;
        SupportAddresses read;
        Strings instructions;
        std::string contact;
    } cases[] = {
        {"nothing set", "", {"", "", "/m"}, {"file:///m/index.html"}, ""},
        {"both set",
         "[Support]\nWebsite=https://example.org/t\nEmail=help.desk+t@example.org\n",
         {"https://example.org/t/", "help.desk+t@example.org", "/m"},
         {"https://example.org/t/manual/"},
         "mailto:help.desk+t@example.org"},
        {"keys in any case",
         "[support]\nwebsite=http://h/\n",
         {"http://h/", "", "/m"},
         {"http://h/manual/"},
         ""},
        {"a website of another scheme",
         "[Support]\nWebsite=file:///etc\n",
         {"file:///etc/", "", "/m"},
         {},
         ""},
        {"an e-mail address with a query",
         "[Support]\nEmail=a@b.org?subject=x\n",
         {"", "", "/m"},
         {"file:///m/index.html"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SetDebugLogPath(dir.File("debug.log"));
        const CConfig config(dir.File("Tavrel.ini"));
        if (!c.file.empty()) {
            WriteFile(config.path, c.file);
        }
        const SupportAddresses read = SupportAddresses::Read(config, "/m");
        EXPECT_EQ(read.website, c.read.website);
        EXPECT_EQ(read.email, c.read.email);
        EXPECT_EQ(support::ContactAddress(read), c.contact);
        RecordingOpener opener;
        SupportLibrary(opener, read).HelpFile();
        EXPECT_EQ(opener.opened, c.instructions);
        SetDebugLogPath(dir.File("after.log"));
    }
}

TEST(SupportLinks, PlainEmailAddresses) {
    const struct {
        const char* email;
        bool plain;
    } cases[] = {
        {"help@example.org", true},
        {"first.last+tag_1%x-y@sub-domain.example.org", true},
        {"", false},
        {"@example.org", false},
        {"help@", false},
        {"help", false},
        {"a@b@c", false},
        {"a b@example.org", false},
        {"a@example.org?subject=hi", false},
        {"a@example.org&cc=x@y", false},
        {"a@-example.org", false},
        {"a@example.org\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(support::IsPlainEmail(c.email), c.plain) << c.email;
    }
}

}  // namespace
