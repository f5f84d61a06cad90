#include "settings/ProgramOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/SettingsKeys.h"
#include "tests/settings/TempDir.h"

namespace {

ProgramOptions Defaults() {
    ProgramOptions options;
    options.AlwaysOnTop = 1;
    options.AlwaysHint = 1;
    options.AlwaysPlayAgain = 1;
    options.SoundFile = "Kestrum.wav";
    options.PlaySpeed = 1000;
    options.WildBingosOnly = 1;
    options.UseWildCard = 1;
    return options;
}

TEST(ProgramOptions, NoSettingsFileGivesTheDefaultsAndNoRooms) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    ProgramOptions options;
    options.Load(config.Read());
    EXPECT_EQ(options, Defaults());
    EXPECT_EQ(ProgramOptions::Defaults(), Defaults());
    std::vector<std::string> keys;
    std::vector<std::string> values;
    EXPECT_EQ(config.ReadSection(kRoomsSection, keys, values), 0);
    EXPECT_FALSE(std::filesystem::exists(config.path));
}

TEST(ProgramOptions, SaveToAFreshFileWritesOneSectionInSaveOrder) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    // Every field has its own value, so a field written under another key shows.
    const ProgramOptions saved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "my sound.wav", -11, 12, 13};
    EXPECT_TRUE(saved.Save(config));
    EXPECT_EQ(ReadFile(config.path),
              "[OPTIONS]\n"
              "nPredict=1\n"
              "bTreasureChests=3\n"
              "bUseReactor=2\n"
              "bSaveGoldCards=4\n"
              "AlwaysOnTop=5\n"
              "AlwaysHint=6\n"
              "MinimizeToTray=7\n"
              "AlwaysPlayAgain=8\n"
              "PlayTime=9\n"
              "PlaySoundStartup2=10\n"
              "SoundFile=my sound.wav\n"
              "PlaySpeed=-11\n"
              "WildBingosOnly=12\n"
              "UseWildCard=13\n");
    // Read back, each number is held to its key's range.
    ProgramOptions loaded;
    loaded.Load(config.Read());
    EXPECT_EQ(loaded, (ProgramOptions{1, 1, 1, 1, 1, 1, 1, 1, 6, 1, "my sound.wav", 0, 1, 1}));
}

constexpr std::string_view kHandWritten =
    "; Tavrelix settings, edited by hand\n"
    "[options]\n"
    "  nPredict = 3\n"
    "playspeed=50\n"
    "; the sound played at start-up\n"
    "SoundFile = sounds\\chime.wav\n"
    "UnknownKey=keep me\n"
    "AlwaysOnTop=0\n"
    "\n"
    "[Extra]\n"
    "Something=else\n"
    "\n"
    "[PogoRooms]\n"
    "Room A=addr=x\n"
    "Lobby\n";

TEST(ProgramOptions, HandWrittenFileIsReadAndKeptOnSave) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    WriteFile(config.path, kHandWritten);

    ProgramOptions options;
    options.Load(config.Read());
    ProgramOptions expected = Defaults();
    expected.nPredict = 3;
    expected.PlaySpeed = 50;
    expected.SoundFile = "sounds\\chime.wav";
    expected.AlwaysOnTop = 0;
    EXPECT_EQ(options, expected);

    std::vector<std::string> keys;
    std::vector<std::string> values;
    EXPECT_EQ(config.ReadSection(kRoomsSection, keys, values), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"Room A", "Lobby"}));
    EXPECT_EQ(values, (std::vector<std::string>{"addr=x", ""}));

    options.PlayTime = 3;
    options.Save(config);
    EXPECT_TRUE(config.WriteInt(kWindowSection, kExpandedKey, 0));
    EXPECT_EQ(ReadFile(config.path),
              "; Tavrelix settings, edited by hand\n"
              "[options]\n"
              "nPredict=3\n"
              "playspeed=50\n"
              "; the sound played at start-up\n"
              "SoundFile=sounds\\chime.wav\n"
              "UnknownKey=keep me\n"
              "AlwaysOnTop=0\n"
              "bTreasureChests=0\n"
              "bUseReactor=0\n"
              "bSaveGoldCards=0\n"
              "AlwaysHint=1\n"
              "MinimizeToTray=0\n"
              "AlwaysPlayAgain=1\n"
              "PlayTime=3\n"
              "PlaySoundStartup2=0\n"
              "WildBingosOnly=1\n"
              "UseWildCard=1\n"
              "\n"
              "[Extra]\n"
              "Something=else\n"
              "\n"
              "[PogoRooms]\n"
              "Room A=addr=x\n"
              "Lobby\n"
              "[WINDOW]\n"
              "EXPANDED=0\n");
}

// Saving replaces the file once with every value, so a crash or a failure can never leave
// some of the options new and the rest old.
class CountingSteps : public PosixFileSteps {
  public:
    bool Rename(const std::string& from, const std::string& to) override {
        ++renames;
        return !failRenames && PosixFileSteps::Rename(from, to);
    }
    int renames = 0;
    bool failRenames = false;
};

TEST(ProgramOptions, SaveReplacesTheFileOnceWithAllValues) {
    TempDir dir;
    CountingSteps steps;
    const CConfig config(dir.File("Tavrel.ini"), steps);
    WriteFile(config.path, kHandWritten);
    ProgramOptions options;
    options.Load(config.Read());
    options.PlayTime = 2;
    options.SoundFile = "other.wav";

    steps.failRenames = true;
    EXPECT_FALSE(options.Save(config));
    EXPECT_EQ(ReadFile(config.path), kHandWritten);
    EXPECT_EQ(steps.renames, 1);

    steps.failRenames = false;
    EXPECT_TRUE(options.Save(config));
    EXPECT_EQ(steps.renames, 2);
    ProgramOptions loaded;
    loaded.Load(config.Read());
    EXPECT_EQ(loaded, options);
}

}  // namespace
