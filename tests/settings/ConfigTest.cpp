#include "settings/CConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsLocation.h"
#include "tests/settings/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Config, ReadSectionSplitsEachEntryAtItsFirstEquals) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    WriteFile(config.path,
              "[PogoRooms]\nRoom A=addr=x\nLobby\nRoom B = https://example.invalid/b?c=d\n"
              "; not a room\n=no name\nEmpty=\n[Other]\nx=y\n");
    Strings keys{"stale"};
    Strings values{"stale", "stale"};
    EXPECT_EQ(config.ReadSection("PogoRooms", keys, values), 5);
    EXPECT_EQ(keys, (Strings{"Room A", "Lobby", "Room B", "", "Empty"}));
    EXPECT_EQ(values, (Strings{"addr=x", "", "https://example.invalid/b?c=d", "no name", ""}));
}

TEST(Config, ReadSectionOfAMissingFileOrSectionIsEmpty) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    Strings keys{"stale"};
    Strings values{"stale"};
    EXPECT_EQ(config.ReadSection("PogoRooms", keys, values), 0);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(values.empty());
    WriteFile(config.path, "[Other]\nRoom=x\n");
    EXPECT_EQ(config.ReadSection("PogoRooms", keys, values), 0);
    EXPECT_TRUE(keys.empty());
}

TEST(Config, ReadSectionKeepsOnlyTheWholeEntriesThatFitIn32767Bytes) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    // Each entry is "Room NNNN=" and 89 letters: 99 bytes, 100 with its null character. With the
    // closing null character, 327 entries fit in 32767 bytes and the 328th would not.
    std::string file = "[PogoRooms]\n";
    for (int room = 0; room < 400; ++room) {
        char name[16];
        std::snprintf(name, sizeof name, "Room %04d", room);
        file +=
            name + std::string("=") + std::string(89, static_cast<char>('a' + room % 26)) + "\n";
    }
    WriteFile(config.path, file);
    Strings keys;
    Strings values;
    EXPECT_EQ(config.ReadSection("PogoRooms", keys, values), 327);
    ASSERT_EQ(keys.size(), 327u);
    EXPECT_EQ(keys.back(), "Room 0326");
    EXPECT_EQ(values.back(), std::string(89, static_cast<char>('a' + 326 % 26)));
}

TEST(Config, GetStringReadsThroughA32767CharacterBuffer) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    WriteFile(config.path,
              "[S]\nlong=" + std::string(40000, 'x') + "\nnul=ab" + std::string(1, '\0') + "cd\n");
    EXPECT_EQ(config.GetString("S", "long", ""), std::string(32766, 'x'));
    EXPECT_EQ(config.GetString("S", "nul", ""), "ab");
    EXPECT_EQ(config.GetString("S", "missing", "Kestrum.wav"), "Kestrum.wav");
}

TEST(Config, WriteIntWritesPlainDecimalThatReadsBack) {
    for (const int value : {0, 7, -5, INT_MAX, INT_MIN}) {
        TempDir dir;
        const CConfig config(dir.File("Tavrel.ini"));
        EXPECT_TRUE(config.WriteInt("WINDOW", "EXPANDED", value));
        EXPECT_EQ(ReadFile(config.path), "[WINDOW]\nEXPANDED=" + std::to_string(value) + "\n");
        EXPECT_EQ(config.GetInt("WINDOW", "EXPANDED", 12345), value);
    }
}

TEST(Config, NumbersOfOurKeysAreHeldToTheirRanges) {
    const struct {
        std::string_view key;
        std::string_view written;
        int read;
    } cases[] = {
        // Beyond 31 bits the text wraps as the Windows reader's does, then is held in range.
        {"PlaySpeed", "2147483647", 600'000},
        {"PlaySpeed", "99999999999", 600'000},
        {"PlaySpeed", "600001", 600'000},
        {"PlaySpeed", "600000", 600'000},
        {"PlaySpeed", "50", 50},
        {"PlaySpeed", "-1", 0},
        {"PlaySpeedMin", "0", 0},
        {"PlaySpeedMin", "-500", 0},
        {"PlaySpeedMin", "750", 750},
        {"PlaySpeedMin", "1000000", 60'000},
        {"PlayTime", "7", 6},
        {"PlayTime", "6", 6},
        {"PlayTime", "-1", 0},
        {"AlwaysOnTop", "2", 1},
        {"alwaysontop", "-3", 0},
        {"UseWildCard", "0", 0},
        {"nPredict", "100000", 100},
        {"nPredict", "-4", 0},
        // Not one of our numbers: read as written.
        {"Unknown", "-123456", -123456},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const CConfig config(dir.File("Tavrel.ini"));
        WriteFile(config.path, "[options]\n" + std::string(c.key) + "=" + std::string(c.written));
        EXPECT_EQ(config.GetInt("OPTIONS", c.key, 1), c.read) << c.key << "=" << c.written;
    }
}

TEST(Config, WriteCreatesTheSettingsFolder) {
    TempDir dir;
    const CConfig config(dir.File("config/tavrelix/Tavrel.ini"));
    EXPECT_TRUE(config.WriteString("OPTIONS", "SoundFile", "a.wav"));
    EXPECT_EQ(config.GetString("OPTIONS", "SoundFile", ""), "a.wav");
}

TEST(ConfigLocation, UsesTheProgramFolderOnlyWhenItIsWritable) {
    const struct {
        SettingsPlaces places;
        std::string_view expected;
    } cases[] = {
        {{"/opt/tav", true, "/xdg", "/home/u"}, "/opt/tav/Tavrel.ini"},
        {{"/opt/tav", false, "/xdg", "/home/u"}, "/xdg/tavrelix/Tavrel.ini"},
        {{"/opt/tav", false, "", "/home/u"}, "/home/u/.config/tavrelix/Tavrel.ini"},
        {{"/opt/tav", false, "relative/cfg", "/home/u"}, "/home/u/.config/tavrelix/Tavrel.ini"},
        {{"", true, "/xdg", "/home/u"}, "/xdg/tavrelix/Tavrel.ini"},
        // Installed into a prefix: never beside the program, even where root may write.
        {{"/usr/bin", true, "/xdg", "/root", true}, "/xdg/tavrelix/Tavrel.ini"},
        {{"/usr/bin", true, "", "/root", true}, "/root/.config/tavrelix/Tavrel.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseSettingsPath(c.places), c.expected)
            << c.places.programDir << " " << c.places.programDirWritable << " "
            << c.places.xdgConfigHome << " " << c.places.installed;
    }
}

}  // namespace
