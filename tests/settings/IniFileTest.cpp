#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "settings/IniDocument.h"
#include "tests/settings/TempDir.h"

using namespace std::string_literals;

namespace {

constexpr std::string_view kHandWritten =
    "; settings written by hand\n"
    "Loose=before any section\n"
    "[ Sound ]\n"
    "  Volume =  7  \n"
    "Name = \" padded \"\n"
    "Single='x'\n"
    "Half=\"open\n"
    "Bare\n"
    "; Hidden=in a comment\n"
    "Empty=\n"
    "Dup=first\n"
    "DUP=second\n"
    "[other]\n"
    "Dup=other section\n"
    "[sound]\n"
    "Late=in a second section of the same name\n";

struct StringCase {
    std::string_view section;
    std::string_view key;
    std::string_view defaultText;
    std::string_view expected;
};

TEST(IniFileRead, StringsFollowTheWindowsRules) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kHandWritten);
    const StringCase cases[] = {
        {"sound", "volume", "d", "7"},
        {"  SOUND ", " VOLUME ", "d", "7"},
        {"Sound", "Name", "d", " padded "},
        {"Sound", "Single", "d", "x"},
        {"Sound", "Half", "d", "\"open"},
        {"Sound", "Bare", "d", "d"},
        {"Sound", "Hidden", "d", "d"},
        {"Sound", "Empty", "d", ""},
        {"Sound", "Dup", "d", "first"},
        {"Other", "dup", "d", "other section"},
        {"Sound", "Late", "d", "d"},
        {"Sound", "Loose", "d", "d"},
        {"Missing", "Volume", "fallback  ", "fallback"},
        {"Sound", "Missing", "", ""},
    };
    const IniContents ini = IniFile(path).Read();
    for (const StringCase& c : cases) {
        EXPECT_EQ(ini.GetString(c.section, c.key, c.defaultText), c.expected)
            << "[" << c.section << "] " << c.key;
    }
}

TEST(IniFileRead, ByteOrderMarkBeforeTheFirstSectionIsSkipped) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, "\xEF\xBB\xBF[OPTIONS]\r\nPlaySpeed=300\r\n");
    EXPECT_EQ(IniFile(path).Read().GetInt("OPTIONS", "PlaySpeed", 1000), 300);
    EXPECT_EQ(IniFile(path).Read().GetSection("OPTIONS", 100), "PlaySpeed=300"s + '\0' + '\0');
}

TEST(IniFileRead, IntegersFollowTheWindowsRules) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path,
              "[N]\nplus=+7\nminus=-12\ntrailing=123abc\nwords=abc\nempty=\nwrapped=4294967295\n"
              "spaced=12 34\nquoted=\" 9\"\nsignOnly=-\n");
    const struct {
        std::string_view key;
        int expected;
    } cases[] = {
        {"plus", 7},     {"minus", -12}, {"trailing", 123}, {"words", 0},    {"empty", 55},
        {"wrapped", -1}, {"spaced", 12}, {"quoted", 9},     {"signOnly", 0}, {"missing", 55},
    };
    const IniContents ini = IniFile(path).Read();
    for (const auto& c : cases) {
        EXPECT_EQ(ini.GetInt("n", c.key, 55), c.expected) << c.key;
    }
    EXPECT_EQ(IniFile(dir.File("none.ini")).Read().GetInt("N", "plus", 55), 55);
}

TEST(IniFileRead, CrlfFileReadsLikeLfFile) {
    TempDir dir;
    std::string crlf;
    for (const char c : kHandWritten) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    WriteFile(dir.File("lf.ini"), kHandWritten);
    WriteFile(dir.File("crlf.ini"), crlf);
    const IniContents lf = IniFile(dir.File("lf.ini")).Read();
    const IniContents windows = IniFile(dir.File("crlf.ini")).Read();
    for (const std::string_view key : {"Volume", "Name", "Half", "Bare", "Empty", "Dup"}) {
        EXPECT_EQ(windows.GetString("Sound", key, "d"), lf.GetString("Sound", key, "d")) << key;
    }
    EXPECT_EQ(windows.GetSection("Sound", 32767), lf.GetSection("Sound", 32767));
}

TEST(IniFileRead, SeesChangesMadeByHandBetweenReads) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    const IniFile ini(path);
    ASSERT_TRUE(ini.WriteString("S", "k", "1"));
    EXPECT_EQ(ini.Read().GetInt("S", "k", 0), 1);
    WriteFile(path, "[S]\nk=2\n");
    EXPECT_EQ(ini.Read().GetInt("S", "k", 0), 2);
}

TEST(IniFileSection, GivesTrimmedEntriesAsNullTerminatedStrings) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, "[Rooms]\n; a comment\nRoom A = addr=x\n\nLobby\n  Room B=b  \n[Next]\nc=d\n");
    const IniContents ini = IniFile(path).Read();
    EXPECT_EQ(ini.GetSection("rooms", 32767), "Room A=addr=x\0Lobby\0Room B=b\0\0"s);
    EXPECT_EQ(ini.GetSection("Missing", 32767), "\0"s);
    EXPECT_EQ(IniFile(dir.File("none.ini")).Read().GetSection("Rooms", 32767), "\0"s);
}

TEST(IniFileSection, KeepsOnlyTheWholeEntriesThatFit) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, "[S]\na=1\nbb=22\n");
    // "a=1" and "bb=22" with their null characters and the closing one take 11 bytes.
    const struct {
        std::size_t bufferBytes;
        std::string expected;
    } cases[] = {
        {11, "a=1\0bb=22\0\0"s},
        {10, "a=1\0\0"s},
        {5, "a=1\0\0"s},
        {4, "\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IniFile(path).Read().GetSection("S", c.bufferBytes), c.expected) << c.bufferBytes;
    }
}

constexpr std::string_view kBeforeWrite =
    "; top comment\n"
    "[Main]\n"
    "Name = old\n"
    "Bare\n"
    "; explains the next key\n"
    "  other=1\n"
    "\n"
    "; about Extra\n"
    "[Extra]\n"
    "keep=me\n";

struct WriteCase {
    std::optional<std::string_view> before;  // nothing: no file yet
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view after;
};

TEST(IniFileWrite, ChangesOneLineAndKeepsEverythingElse) {
    const WriteCase cases[] = {
        {kBeforeWrite, "MAIN", " name ", "new",
         "; top comment\n[Main]\nName=new\nBare\n; explains the next key\n  other=1\n\n"
         "; about Extra\n[Extra]\nkeep=me\n"},
        {kBeforeWrite, "main", "bare", "5",
         "; top comment\n[Main]\nName = old\nBare=5\n; explains the next key\n  other=1\n\n"
         "; about Extra\n[Extra]\nkeep=me\n"},
        {kBeforeWrite, "Main", "Added", "2",
         "; top comment\n[Main]\nName = old\nBare\n; explains the next key\n  other=1\n"
         "Added=2\n\n; about Extra\n[Extra]\nkeep=me\n"},
        {kBeforeWrite, " Fresh ", "k", "v",
         "; top comment\n[Main]\nName = old\nBare\n; explains the next key\n  other=1\n\n"
         "; about Extra\n[Extra]\nkeep=me\n[Fresh]\nk=v\n"},
        {std::nullopt, "S", "k", "v", "[S]\nk=v\n"},
        {"", "S", "k", "v", "[S]\nk=v\n"},
        {"[S]\n; nothing yet\n", "S", "k", "v", "[S]\nk=v\n; nothing yet\n"},
        {"[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"[A]\r\nx=1\r\n[B]\r\n", "a", "y", "2", "[A]\r\nx=1\r\ny=2\r\n[B]\r\n"},
        // A byte-order mark neither hides the first section nor is lost.
        {"\xEF\xBB\xBF[A]\nx=1\n", "a", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
        {"\xEF\xBB\xBF\r\n[A]\r\n", "a", "y", "2", "\xEF\xBB\xBF\r\n[A]\r\ny=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        TempDir dir;
        const std::string path = dir.File("Tavrel.ini");
        if (c.before) {
            WriteFile(path, *c.before);
        }
        EXPECT_TRUE(IniFile(path).WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(path), c.after) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Tavrel.ini", "Tavrel.ini.lock"}));
    }
}

// A file whose lines end in LF and CRLF by turns (edited on two systems) keeps every line's own
// ending through a write: only the changed line's text changes, and added lines take the first
// line's ending.
TEST(IniFileWrite, EachLineKeepsItsOwnEnding) {
    const WriteCase cases[] = {
        {"[A]\nx=1\r\ny=2\n; note\r\n", "A", "x", "5", "[A]\nx=5\r\ny=2\n; note\r\n"},
        {"[A]\r\nx=1\ny=2\r\n\n[B]\r\nz=3\n", "B", "z", "4", "[A]\r\nx=1\ny=2\r\n\n[B]\r\nz=4\n"},
        {"[A]\r\nx=1\n[B]\nz=3\n", "A", "added", "6", "[A]\r\nx=1\nadded=6\r\n[B]\nz=3\n"},
        {"[A]\nx=1\r\n", "New", "k", "v", "[A]\nx=1\r\n[New]\nk=v\n"},
        {"[A]\r\nx=1\ny=2", "A", "x", "0", "[A]\r\nx=0\ny=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        TempDir dir;
        const std::string path = dir.File("Tavrel.ini");
        WriteFile(path, *c.before);
        EXPECT_TRUE(IniFile(path).WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(path), c.after) << "[" << c.section << "] " << c.key;
        // Reading and writing back without a change gives the same bytes again.
        IniDocument unchanged(c.after);
        EXPECT_EQ(unchanged.Text(), c.after);
    }
}

TEST(IniFileWrite, RefusedWritesLeaveTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    const struct {
        std::string target;
        std::string_view section;
        std::string_view key;
        std::string_view value;
    } cases[] = {
        {path, "S", "k", "two\nlines"}, {path, "S", "k\r", "v"},
        {path, "S\n[T]", "k", "v"},     {dir.File("missing-folder/Tavrel.ini"), "S", "k", "v"},
        {dir.File(""), "S", "k", "v"},
    };
    WriteFile(path, kBeforeWrite);
    for (const auto& c : cases) {
        EXPECT_FALSE(IniFile(c.target).WriteString(c.section, c.key, c.value)) << c.target;
        EXPECT_EQ(ReadFile(path), kBeforeWrite);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"Tavrel.ini"});
    }
}

TEST(IniFileWrite, KeepsThePermissionBitsOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kBeforeWrite);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(IniFile(path).WriteString("Main", "Name", "new"));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

enum class Step { kLock, kOpenTemp, kWrite, kSync, kClose, kRename, kSyncFolder };

// Real file steps, except that one chosen step fails the way a full disk or a lost device
// would: a failed write has written half its bytes, a failed close has closed the file, a
// failed folder sync comes after the rename it was meant to make last.
class FailingSteps : public PosixFileSteps {
  public:
    explicit FailingSteps(Step failing) : failing_(failing) {}

    int Lock(const std::string& lockPath) override {
        return Fails(Step::kLock) ? -1 : PosixFileSteps::Lock(lockPath);
    }
    int OpenTemp(const std::string& targetPath, std::string& tempPath) override {
        return Fails(Step::kOpenTemp) ? -1 : PosixFileSteps::OpenTemp(targetPath, tempPath);
    }
    bool Write(int fd, std::string_view bytes) override {
        if (Fails(Step::kWrite)) {
            PosixFileSteps::Write(fd, bytes.substr(0, bytes.size() / 2));
            return false;
        }
        return PosixFileSteps::Write(fd, bytes);
    }
    bool Sync(int fd) override { return !Fails(Step::kSync) && PosixFileSteps::Sync(fd); }
    bool Close(int fd) override { return PosixFileSteps::Close(fd) && !Fails(Step::kClose); }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Fails(Step::kRename) && PosixFileSteps::Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        return PosixFileSteps::SyncFolder(folder) && !Fails(Step::kSyncFolder);
    }

    bool failed() const { return failed_; }

  private:
    bool Fails(Step step) {
        failed_ = failed_ || step == failing_;
        return step == failing_;
    }

    Step failing_;
    bool failed_ = false;
};

TEST(IniFileAtomicWrite, FailureAtAnyStepIsReportedAndLeavesOneWholeFile) {
    constexpr std::string_view kAfterWrite =
        "; top comment\n[Main]\nName=new\nBare\n; explains the next key\n  other=1\n\n"
        "; about Extra\n[Extra]\nkeep=me\n";
    const struct {
        Step step;
        std::string_view after;
        std::vector<std::string> names;
    } cases[] = {
        // Without the lock nothing is touched, not even the lock file's own name.
        {Step::kLock, kBeforeWrite, {"Tavrel.ini"}},
        {Step::kOpenTemp, kBeforeWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
        {Step::kWrite, kBeforeWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
        {Step::kSync, kBeforeWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
        {Step::kClose, kBeforeWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
        {Step::kRename, kBeforeWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
        // The new file is in place but may not outlive a power cut: still a failure.
        {Step::kSyncFolder, kAfterWrite, {"Tavrel.ini", "Tavrel.ini.lock"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("Tavrel.ini");
        WriteFile(path, kBeforeWrite);
        FailingSteps steps(c.step);
        EXPECT_FALSE(IniFile(path, steps).WriteString("Main", "Name", "new"));
        EXPECT_TRUE(steps.failed()) << "step " << static_cast<int>(c.step) << " never reached";
        EXPECT_EQ(ReadFile(path), c.after) << "step " << static_cast<int>(c.step);
        EXPECT_EQ(dir.Names(), c.names) << "step " << static_cast<int>(c.step);
    }
}

}  // namespace
