#include "settings/ProgramPath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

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

}  // namespace
