#include "app/SafeAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/DebugLog.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"

namespace {

using namespace std::string_literals;

struct AddressCase {
    std::string address;
    bool safe;
};

const std::vector<AddressCase>& AddressCases() {
    static const std::vector<AddressCase> cases{
        {"http://example.org", true},
        {"https://example.org/room?id=3&name=a=b#top", true},
        {"HTTPS://Example.org/", true},
        {"Http://localhost:8080/", true},
        {"https://b\xC3\xBC"
         "cher.example/",
         true},  // UTF-8 letters are not controls
        {"", false},
        {"http", false},
        {"https:", false},
        {"http://", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://?q=1", false},
        {"https:example.org", false},
        {"http:/example.org", false},
        {"httpx://example.org", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"-https://example.org", false},
        {"--help", false},
        {" https://example.org", false},
        {"https://example.org/\nsecond line", false},
        {"https://example.org/\r", false},
        {"https://exa\tmple.org", false},
        {"https://example.org/\0hidden"s, false},
        {"https://example.org/\x7F", false},
        {"https://example.org/\xC2\x85", false},  // U+0085, a C1 control
        {"https://example.org/\x1B[2J", false},
    };
    return cases;
}

TEST(SafeAddress, AcceptsOnlyHttpAndHttpsWithAHostAndNoControlCharacter) {
    for (const AddressCase& c : AddressCases()) {
        EXPECT_EQ(IsSafeAddress(c.address), c.safe) << '"' << c.address << '"';
    }
}

// The user is told which rule an address broke.
TEST(SafeAddress, RefusalSaysWhichRuleTheAddressBreaks) {
    const struct {
        std::string address;
        std::string refusal;
    } cases[] = {
        {"https://example.org/lobby", ""},
        {"", "it has no address"},
        {"ftp://example.org/file", "only http and https addresses are opened"},
        {"file:///etc/passwd", "only http and https addresses are opened"},
        {"https:///etc/passwd", "its address names no host"},
        {"http://", "its address names no host"},
        {"https://example.org/\nsecond line", "its address holds control characters"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressRefusal(c.address), c.refusal) << c.address;
    }
}

class SafeAddressOpenTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDebugLogPath(logPath_); }
    void TearDown() override { SetDebugLogPath(dir_.File("after.log")); }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::string text = ReadFile(logPath_);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(start, text.size()) << "the log ends in the middle of a line";
        return lines;
    }

    TempDir dir_;
    std::string logPath_ = dir_.File("debug.log");
};

TEST_F(SafeAddressOpenTest, OpensSafeAddressesAndLogsOneLineForEachRefusedOne) {
    RecordingOpener opener;
    std::vector<std::string> expectedOpened;
    std::size_t refused = 0;
    for (const AddressCase& c : AddressCases()) {
        EXPECT_EQ(OpenSafeAddress(c.address, opener), c.safe) << c.address;
        if (c.safe) {
            expectedOpened.push_back(c.address);
        } else {
            ++refused;
        }
    }
    EXPECT_EQ(opener.opened, expectedOpened);
    EXPECT_EQ(LogLines().size(), refused);
}

TEST_F(SafeAddressOpenTest, TheLogLineShowsControlCharactersEscaped) {
    RecordingOpener opener;
    EXPECT_FALSE(OpenSafeAddress("https://example.org/\nrm -rf\x7F"s + '\0', opener));
    EXPECT_TRUE(opener.opened.empty());
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.org/\\x0Arm -rf\\x7F\\x00"), std::string::npos)
        << lines[0];
}

}  // namespace
