#include "settings/ProgramPath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "tests/settings/TempDir.h"

namespace {

TEST(ResolvePath, JoinsRelativeNamesToTheFolder) {
    const struct {
        std::string_view dir;
        std::string_view name;
        std::string_view expected;
    } cases[] = {
        {"/opt/tav", "Kestrum.wav", "/opt/tav/Kestrum.wav"},
        {"/opt/tav", "sounds\\a.wav", "/opt/tav/sounds/a.wav"},
        {"/opt/tav", "sounds/a.wav", "/opt/tav/sounds/a.wav"},
        {"/opt/tav", "/media/a.wav", "/media/a.wav"},
        {"/opt/tav", "/media//a.wav", "/media//a.wav"},
        {"/opt/tav", "\\sounds\\\\a.wav", "/opt/tav/sounds/a.wav"},
        {"/opt//tav/", "sounds//a.wav", "/opt/tav/sounds/a.wav"},
        {"", "Kestrum.wav", "/Kestrum.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePath(c.dir, c.name), c.expected) << c.dir << " + " << c.name;
    }
}

TEST(ProgramPath, GetProgramDirIsTheFolderOfTheRunningProgram) {
    // program_invocation_name is the path the test program was started with, so this does not
    // depend on how GetProgramDir finds it.
    const std::filesystem::path started = std::filesystem::canonical(program_invocation_name);
    EXPECT_EQ(GetProgramDir(), started.parent_path().string());
}

TEST(ProgramPath, InstalledDataDirNeedsABinFolderBesideShareTavrelix) {
    const struct {
        std::string_view folderMade;  // made inside a fresh folder, "" for none
        std::string_view programDir;  // inside the same folder
        std::string_view expected;    // inside the same folder, "" for no data folder
    } cases[] = {
        {"usr/share/tavrelix", "usr/bin", "usr/share/tavrelix"},
        {"share/tavrelix", "bin", "share/tavrelix"},
        // A build folder or a portable install: no shared-data folder.
        {"", "usr/bin", ""},
        {"usr/share/other", "usr/bin", ""},
        {"usr/share/tavrelix", "usr/games", ""},
        {"usr/share/tavrelix", "usr/bin/tavrelix", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (!c.folderMade.empty()) {
            std::filesystem::create_directories(dir.File(c.folderMade));
        }
        const std::string expected = c.expected.empty() ? "" : dir.File(c.expected);
        EXPECT_EQ(InstalledDataDir(dir.File(c.programDir)), expected)
            << c.folderMade << " / " << c.programDir;
    }
}

TEST(ProgramPath, InstalledDataDirIsNotAFile) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("usr/share"));
    WriteFile(dir.File("usr/share/tavrelix"), "not a folder");
    EXPECT_EQ(InstalledDataDir(dir.File("usr/bin")), "");
}

}  // namespace
