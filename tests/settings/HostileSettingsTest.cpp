#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "settings/CConfig.h"
#include "settings/ProgramOptions.h"
#include "settings/SettingsKeys.h"
#include "tests/settings/PathState.h"
#include "tests/settings/TempDir.h"

namespace {

// Kernel files that refuse reading even to root: reading a write-only sysctl fails for every
// user, so the unreadable case runs whoever runs the tests.
constexpr const char* kWriteOnlyForEveryone = "/proc/sys/vm/drop_caches";

struct HostileCase {
    std::string_view what;
    // Makes the hostile path in the folder and gives it; empty to skip the case.
    std::function<std::string(const TempDir&)> make;
    // A word the sentence about the file must hold.
    std::string_view says;
    // Whether a write must be refused (else it goes to where the link points).
    bool writeRefused;
};

// Each of these paths, given as the settings file, is read without waiting or running out of
// memory: every option gets its default, one sentence names the path and says what is wrong,
// and no write goes over it. The reading runs in a child process with an alarm, so a read that
// blocks or never ends fails the case instead of hanging the test.
TEST(HostileSettingsPath, ReadsAsDefaultsWithOneSentenceAndIsLeftAlone) {
    const HostileCase cases[] = {
        {"FIFO",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         "FIFO", true},
        {"link to /dev/zero",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             EXPECT_EQ(::symlink("/dev/zero", path.c_str()), 0);
             return path;
         },
         "device", true},
        {"folder",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
             return path;
         },
         "folder", true},
        {"50 MB file",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             WriteLargeSettingsFile(path, 50u << 20);
             return path;
         },
         "1 MiB", true},
        {"binary garbage",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             std::string bytes;
             for (int i = 0; i < 4096; ++i) {
                 bytes += static_cast<char>((i * 7919) % 256);
             }
             WriteFile(path, bytes);
             return path;
         },
         "binary", true},
        {"unreadable file",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             if (::geteuid() == 0) {
                 // Root reads files whatever their permission bits say.
                 if (::access(kWriteOnlyForEveryone, F_OK) != 0) {
                     return std::string();
                 }
                 EXPECT_EQ(::symlink(kWriteOnlyForEveryone, path.c_str()), 0);
             } else {
                 WriteFile(path, "[OPTIONS]\nPlaySpeed=700\n");
                 EXPECT_EQ(::chmod(path.c_str(), 0), 0);
             }
             return path;
         },
         "cannot be read", true},
        {"dangling link",
         [](const TempDir& dir) {
             const std::string path = dir.File("Tavrel.ini");
             EXPECT_EQ(::symlink("Elsewhere.ini", path.c_str()), 0);
             return path;
         },
         "does not exist yet", false},
    };
    for (const HostileCase& c : cases) {
        TempDir dir;
        const std::string path = c.make(dir);
        if (path.empty()) {
            std::printf("skipped \"%s\": %s is missing here\n", std::string(c.what).c_str(),
                        kWriteOnlyForEveryone);
            continue;
        }
        const PathState before = PathState::Of(path);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            ::alarm(10);
            const CConfig config(path);
            const SettingsSnapshot settings = config.Read();
            ProgramOptions options;
            options.Load(settings);
            std::string report = settings.Problem() + "\n";
            report += options == ProgramOptions::Defaults() ? "defaults\n" : "not defaults\n";
            report +=
                config.WriteInt(kOptionsSection, "PlaySpeed", 900) ? "written\n" : "refused\n";
            (void)!::write(pipeFds[1], report.data(), report.size());
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        std::string report;
        char buffer[512];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << c.what << ": the reading did not end within 10 s or failed";

        const std::string sentence = report.substr(0, report.find('\n'));
        EXPECT_NE(sentence.find(path), std::string::npos) << c.what << ": " << sentence;
        EXPECT_NE(sentence.find(c.says), std::string::npos) << c.what << ": " << sentence;
        EXPECT_EQ(std::count(sentence.begin(), sentence.end(), '.'),
                  1 + std::count(path.begin(), path.end(), '.'))
            << c.what << ": one sentence: " << sentence;
        EXPECT_NE(report.find("\ndefaults\n"), std::string::npos) << c.what << ": " << report;
        if (c.writeRefused) {
            EXPECT_NE(report.find("refused"), std::string::npos) << c.what << ": " << report;
            EXPECT_TRUE(PathState::Of(path) == before) << c.what << ": the path was changed";
        } else {
            EXPECT_NE(report.find("written"), std::string::npos) << c.what << ": " << report;
        }
        ::chmod(path.c_str(), 0600);
    }
}

// A file at the cap is still read; one byte more is refused.
TEST(HostileSettingsPath, SizeCapIsExactlyOneMebibyte) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    std::string text = "[OPTIONS]\nPlaySpeed=700\n";
    text += std::string(kMaxTextFileBytes - text.size() - 1, ';') + "\n";
    WriteFile(path, text);
    EXPECT_EQ(CConfig(path).Read().GetInt(kOptionsSection, "PlaySpeed", 1000), 700);
    EXPECT_EQ(CConfig(path).Read().Problem(), "");
    WriteFile(path, text + "\n");
    EXPECT_EQ(CConfig(path).Read().GetInt(kOptionsSection, "PlaySpeed", 1000), 1000);
    EXPECT_NE(CConfig(path).Read().Problem(), "");
}

// How many times `path` is opened while `body` runs, as the kernel reports it. The closes are
// watched too: the kernel merges an event into an identical one still queued, so only opens
// with closes between them are told apart.
int OpensDuring(const std::string& path, const std::function<void()>& body) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, path.c_str(), IN_OPEN | IN_CLOSE), 0);
    body();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    return opens;
}

// Loading every option, or saving them, reads the file once, however many keys there are.
TEST(HostileSettingsPath, LoadAndSaveOpenTheFileOnce) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, "[OPTIONS]\nPlaySpeed=700\nSoundFile=a.wav\n");
    const CConfig config(path);
    ProgramOptions options;
    EXPECT_EQ(OpensDuring(path, [&] { options.Load(config.Read()); }), 1);
    EXPECT_EQ(options.PlaySpeed, 700);
    EXPECT_EQ(options.SoundFile, "a.wav");
    // The write reads the old file once; its replacement is a new file under the same name.
    EXPECT_EQ(OpensDuring(path, [&] { EXPECT_TRUE(options.Save(config)); }), 1);
}

}  // namespace
