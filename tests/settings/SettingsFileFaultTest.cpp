#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "tests/CaseStride.h"
#include "tests/settings/TempDir.h"

namespace {

constexpr std::string_view kBefore = "; kept\n[OPTIONS]\nPlaySpeed=700\n";

// Runs `body` in a child process and gives its exit status; the child never returns into the
// test framework.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

struct RefusedCase {
    std::string_view what;
    // Prepares the folder and gives the path the write goes through.
    std::function<std::string(const TempDir&)> prepare;
    // The write runs in a child process whose files may grow to this many bytes at most.
    std::optional<rlim_t> fileSizeLimit;
};

TEST(SettingsFileFault, RefusedOrFailedWritesAreReportedAndLeaveTheFileWhole) {
    const RefusedCase cases[] = {
        {"read-only file",
         [](const TempDir& dir) {
             ::chmod(dir.File("Tavrel.ini").c_str(), 0444);
             return dir.File("Tavrel.ini");
         },
         std::nullopt},
        {"read-only folder",
         [](const TempDir& dir) {
             ::chmod(dir.File("").c_str(), 0555);
             return dir.File("Tavrel.ini");
         },
         std::nullopt},
        {"full disk", [](const TempDir& dir) { return dir.File("Tavrel.ini"); },
         rlim_t{kBefore.size()}},
        {"link to a read-only file",
         [](const TempDir& dir) {
             ::chmod(dir.File("Tavrel.ini").c_str(), 0444);
             ::symlink("Tavrel.ini", dir.File("link.ini").c_str());
             return dir.File("link.ini");
         },
         std::nullopt},
        {"loop of links",
         [](const TempDir& dir) {
             ::symlink("b.ini", dir.File("a.ini").c_str());
             ::symlink("a.ini", dir.File("b.ini").c_str());
             return dir.File("a.ini");
         },
         std::nullopt},
        {"link into a missing folder",
         [](const TempDir& dir) {
             ::symlink("gone/Tavrel.ini", dir.File("link.ini").c_str());
             return dir.File("link.ini");
         },
         std::nullopt},
    };
    for (const RefusedCase& c : cases) {
        TempDir dir;
        const std::string file = dir.File("Tavrel.ini");
        WriteFile(file, kBefore);
        const std::string through = c.prepare(dir);
        const std::vector<std::string> namesBefore = dir.Names();
        const IniFile ini(through);
        const auto write = [&] {
            return ini.WriteString("OPTIONS", "SoundFile", std::string(200, 'x'));
        };
        if (c.fileSizeLimit) {
            const int refused = InChild([&] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*c.fileSizeLimit, *c.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return write() ? 1 : 0;
            });
            EXPECT_EQ(refused, 0) << c.what;
        } else {
            EXPECT_FALSE(write()) << c.what;
        }
        EXPECT_EQ(ReadFile(file), kBefore) << c.what;
        std::vector<std::string> namesAfter = dir.Names();
        std::erase(namesAfter, "Tavrel.ini.lock");
        EXPECT_EQ(namesAfter, namesBefore) << c.what;
        ::chmod(dir.File("").c_str(), 0755);
    }
}

TEST(SettingsFileFault, WritesGoThroughLinksToTheirTargets) {
    const struct {
        std::string_view what;
        std::string_view link;    // the link's text, from the folder "home"
        std::string_view target;  // the file that must change, from the test's folder
        bool targetExists;
    } cases[] = {
        {"relative link", "../shared/Tavrel.ini", "shared/Tavrel.ini", true},
        {"absolute link", "", "shared/Tavrel.ini", true},
        {"link to a link", "../shared/second.ini", "shared/Tavrel.ini", true},
        {"link to a file not made yet", "../shared/Tavrel.ini", "shared/Tavrel.ini", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ::mkdir(dir.File("home").c_str(), 0755);
        ::mkdir(dir.File("shared").c_str(), 0755);
        const std::string target = dir.File(c.target);
        if (c.targetExists) {
            WriteFile(target, kBefore);
        }
        ::symlink("Tavrel.ini", dir.File("shared/second.ini").c_str());
        const std::string link = dir.File("home/Tavrel.ini");
        ASSERT_EQ(
            ::symlink(c.link.empty() ? target.c_str() : std::string(c.link).c_str(), link.c_str()),
            0);

        EXPECT_TRUE(IniFile(link).WriteString("OPTIONS", "PlaySpeed", "800")) << c.what;
        EXPECT_TRUE(IsLink(link)) << c.what;
        EXPECT_TRUE(IsLink(dir.File("shared/second.ini"))) << c.what;
        EXPECT_EQ(ReadFile(target), c.targetExists ? "; kept\n[OPTIONS]\nPlaySpeed=800\n"
                                                   : "[OPTIONS]\nPlaySpeed=800\n")
            << c.what;
        EXPECT_EQ(IniFile(link).Read().GetInt("OPTIONS", "PlaySpeed", 0), 800) << c.what;
        // The temporary file and the lock are made beside the target, never beside the link.
        std::vector<std::string> shared;
        for (const auto& entry : std::filesystem::directory_iterator(dir.File("shared"))) {
            shared.push_back(entry.path().filename().string());
        }
        std::sort(shared.begin(), shared.end());
        EXPECT_EQ(shared, (std::vector<std::string>{"Tavrel.ini", "Tavrel.ini.lock", "second.ini"}))
            << c.what;
    }
}

// Each writer adds its own keys with one read-modify-write each; every key must survive.
TEST(SettingsFileFault, TwoProcessesWritingAtOnceLoseNoUpdate) {
    const int writesEach = 200 / CaseStride();
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kBefore);
    std::vector<pid_t> writers;
    for (const char* name : {"a", "b"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < writesEach; ++i) {
                failures += IniFile(path).WriteString(name, std::to_string(i), "1") ? 0 : 1;
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    const IniDocument document(ReadFile(path));
    int missing = 0;
    for (const char* name : {"a", "b"}) {
        for (int i = 0; i < writesEach; ++i) {
            missing += document.Value(name, std::to_string(i)) ? 0 : 1;
        }
    }
    EXPECT_EQ(missing, 0) << "of " << 2 * writesEach << " writes";
    EXPECT_EQ(document.Value("OPTIONS", "PlaySpeed"), "700");
}

TEST(SettingsFileFault, LeftoverTemporaryFilesGoOnlyWhenNoWriterHoldsTheLock) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kBefore);
    WriteFile(dir.File("Tavrel.ini.tmp-99999-0"), "[OPTIONS]\nPlaySpeed=1\n");
    WriteFile(dir.File("Other.ini.tmp-99999-0"), "not ours");

    // While another writer holds the lock, its temporary file is live and must stay.
    const int held = ::open(dir.File("Tavrel.ini.lock").c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    bool written = false;
    std::thread writer([&] { written = IniFile(path).WriteString("OPTIONS", "PlaySpeed", "900"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ReadFile(path), kBefore);
    EXPECT_EQ(ReadFile(dir.File("Tavrel.ini.tmp-99999-0")), "[OPTIONS]\nPlaySpeed=1\n");

    // Once it has let go, whatever it left behind is a leftover.
    ::close(held);
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadFile(path), "; kept\n[OPTIONS]\nPlaySpeed=900\n");
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"Other.ini.tmp-99999-0", "Tavrel.ini", "Tavrel.ini.lock"}));
}

// A write removes only the leftovers named the way this store names its temporary files; a
// user's file that merely starts the same way stays.
TEST(SettingsFileFault, WriteRemovesOnlyItsOwnLeftovers) {
    const struct {
        std::string_view name;
        bool removed;
    } cases[] = {
        {"Tavrel.ini.tmp-123-0", true},           {"Tavrel.ini.tmp-4194304-99", true},
        {"Tavrel.ini.tmp-before-upgrade", false}, {"Tavrel.ini.tmp-123", false},
        {"Tavrel.ini.tmp-123-", false},           {"Tavrel.ini.tmp--0", false},
        {"Tavrel.ini.tmp-12x-0", false},          {"Tavrel.ini.tmp-123-0.bak", false},
        {"Tavrel.ini.tmp-123-0-1", false},        {"Other.ini.tmp-123-0", false},
    };
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kBefore);
    for (const auto& c : cases) {
        WriteFile(dir.File(c.name), "someone's file");
    }
    ASSERT_TRUE(IniFile(path).WriteString("OPTIONS", "PlaySpeed", "900"));
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), !c.removed) << c.name;
    }
}

// A writer that holds the lock and never lets go makes a write fail after a few seconds, with
// the file as it was, rather than hold up the window's thread for good.
TEST(SettingsFileFault, WriteGivesUpOnALockHeldForGood) {
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    WriteFile(path, kBefore);
    const int held = ::open(dir.File("Tavrel.ini.lock").c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::promise<bool> result;
    std::future<bool> written = result.get_future();
    std::thread writer(
        [&] { result.set_value(IniFile(path).WriteString("OPTIONS", "PlaySpeed", "900")); });
    // Far longer than the wait for the lock; a writer that waits for ever is let go after it.
    const bool ended = written.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    ::close(held);
    writer.join();
    EXPECT_TRUE(ended) << "the write still waited for the lock after 20 s";
    EXPECT_FALSE(written.get());
    EXPECT_EQ(ReadFile(path), kBefore);
}

// How many writers the kill test kills: TAVRELIX_SETTINGS_KILLS, or a number that keeps the
// test to a few seconds.
int KillCount() {
    const char* wanted = std::getenv("TAVRELIX_SETTINGS_KILLS");
    return wanted != nullptr ? std::atoi(wanted) : 250 / CaseStride();
}

// A writer killed at a random moment leaves either the old file or the new one, whole; the
// temporary file it leaves is removed by the next write.
TEST(SettingsFileFault, WriterKilledAtRandomMomentsLeavesOldOrNewFileWhole) {
    const int kills = KillCount();
    constexpr int kKeys = 8;
    TempDir dir;
    const std::string path = dir.File("Tavrel.ini");
    const auto entriesOf = [](int generation) {
        IniFile::Entries entries;
        for (int key = 0; key < kKeys; ++key) {
            entries.emplace_back("k" + std::to_string(key), std::to_string(generation));
        }
        return entries;
    };
    ASSERT_TRUE(IniFile(path).WriteStrings("S", entriesOf(0)));

    std::mt19937 random(12345);
    int torn = 0;
    int newest = 0;
    int killedMidWrite = 0;
    // Most kills come within the first few milliseconds of a writer's life, every tenth one
    // later, so that writes also finish. On a slow machine the loop goes on, up to four times as
    // long, until a kill has come mid-write and a write has finished; there a writer may not
    // have begun its first write within those milliseconds, so every kill then comes later.
    int done = 0;
    for (; done < kills || ((killedMidWrite == 0 || newest == 0) && done < 4 * kills); ++done) {
        const int first = newest + 1;
        const pid_t child = ::fork();
        if (child == 0) {
            for (int generation = first;; ++generation) {
                IniFile(path).WriteStrings("S", entriesOf(generation));
            }
        }
        const unsigned longestUs = done % 10 == 9 || done >= kills ? 50'000 : 3'000;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % longestUs));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const std::vector<std::string> names = dir.Names();
        killedMidWrite += std::ranges::any_of(
            names, [](const std::string& name) { return name.starts_with("Tavrel.ini.tmp-"); });

        const IniDocument document(ReadFile(path));
        const std::optional<std::string> generation = document.Value("S", "k0");
        bool whole = generation.has_value() && ReadFile(path).starts_with("[S]\n");
        for (int key = 1; key < kKeys && whole; ++key) {
            whole = document.Value("S", "k" + std::to_string(key)) == generation;
        }
        torn += whole ? 0 : 1;
        if (whole) {
            newest = std::max(newest, std::stoi(*generation));
        }
    }
    EXPECT_EQ(torn, 0) << "of " << done << " kills";
    EXPECT_GT(newest, 0) << "no write ever finished";
    EXPECT_GT(killedMidWrite, 0) << "no kill came while a temporary file existed";
    std::cout << done << " kills, " << killedMidWrite << " while a temporary file existed, "
              << "the file reached generation " << newest << "\n";

    ASSERT_TRUE(IniFile(path).WriteStrings("S", entriesOf(newest + 1)));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Tavrel.ini", "Tavrel.ini.lock"}));
}

}  // namespace
