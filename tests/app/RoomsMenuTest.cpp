#include "app/RoomsMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/DebugLog.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

TEST(RoomsMenu, ItemsFollowTheSectionInFileOrder) {
    const struct {
        const char* name;
        std::string file;
        std::vector<RoomItem> items;
    } cases[] = {
        {"no file", "", {}},
        {"no section", "[OPTIONS]\nAlwaysOnTop=1\n", {}},
        {"empty section", "[PogoRooms]\n[OPTIONS]\nx=1\n", {}},
        {"three rooms",
         "[OPTIONS]\nPlaySpeed=900\n[PogoRooms]\nLobby=https://example.org/lobby\n"
         "; a comment\nRoom A=https://example.org/a?x=1\nRoom B=https://example.org/b\n"
         "[WINDOW]\nEXPANDED=1\n",
         {{50000, "Lobby", "https://example.org/lobby"},
          {50001, "Room A", "https://example.org/a?x=1"},
          {50002, "Room B", "https://example.org/b"}}},
        {"split at the first equals sign, bare key",
         "[pogorooms]\nRoom A=addr=x\nNo address\n",
         {{50000, "Room A", "addr=x"}, {50001, "No address", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const CConfig config(dir.File("Tavrel.ini"));
        if (!c.file.empty()) {
            WriteFile(config.path, c.file);
        }
        EXPECT_EQ(RoomsMenu::Read(config).Items(), c.items);
    }
}

TEST(RoomsMenu, ChoosingARoomOpensItsAddress) {
    TempDir dir;
    SetDebugLogPath(dir.File("debug.log"));
    const CConfig config(dir.File("Tavrel.ini"));
    WriteFile(config.path,
              "[PogoRooms]\nLobby=https://example.org/lobby\nRoom B=https://example.org/b\n"
              "Local=file:///etc/passwd\nBare\n");
    const RoomsMenu menu = RoomsMenu::Read(config);
    const struct {
        int command;
        Strings opened;
        std::optional<std::string> refusal;
    } cases[] = {
        {50001, {"https://example.org/b"}, std::nullopt},
        {50000, {"https://example.org/lobby"}, std::nullopt},
        {50002, {}, "The room \"Local\" was not opened: only http and https addresses are opened."},
        {50003, {}, "The room \"Bare\" was not opened: it has no address."},
        {50004, {}, std::nullopt},  // no such room
        {49999, {}, std::nullopt},
        {32771, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        RecordingOpener opener;
        EXPECT_EQ(menu.Open(c.command, opener), c.refusal) << c.command;
        EXPECT_EQ(opener.opened, c.opened) << c.command;
    }
    EXPECT_NE(ReadFile(dir.File("debug.log")).find("file:///etc/passwd"), std::string::npos);
    SetDebugLogPath(dir.File("after.log"));
}

// A lone "&" shows as itself; "&" before a letter or digit marks the mnemonic, "&&" is one "&".
TEST(RoomsMenu, MenuTextShowsALoneAmpersand) {
    const struct {
        std::string_view name;
        std::string text;
    } cases[] = {
        {"Lobby", "Lobby"},
        {"Tom & Jerry", "Tom && Jerry"},
        {"Rock &", "Rock &&"},
        {"&Lobby", "&Lobby"},
        {"Room &2", "Room &2"},
        {"R&&D", "R&&D"},
        {"A&&&B", "A&&&B"},
        {"&& more", "&& more"},
        {"", ""},
        {"a & b & c", "a && b && c"},
        {"&-", "&&-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoomMenuText(c.name), c.text) << c.name;
    }
}

TEST(RoomsMenu, RoomsBeyondCommand52000AppearButOpenNothing) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    std::string file = "[PogoRooms]\n";
    // Short entries, so that all 2003 fit in the 32767 bytes the section is read through.
    for (int i = 0; i < 2003; ++i) {
        file += "r=http://" + std::to_string(i) + "\n";
    }
    WriteFile(config.path, file);
    const RoomsMenu menu = RoomsMenu::Read(config);
    ASSERT_EQ(menu.Items().size(), 2003u);
    EXPECT_EQ(menu.Items().back().commandId, 52002);
    EXPECT_EQ(menu.Items().back().address, "http://2002");

    const struct {
        int command;
        std::optional<std::string> address;
    } cases[] = {
        {51999, "http://1999"},
        {52000, "http://2000"},
        {52001, std::nullopt},
        {52002, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menu.Address(c.command), c.address) << c.command;
        RecordingOpener opener;
        menu.Open(c.command, opener);
        EXPECT_EQ(opener.opened.size(), c.address ? 1u : 0u) << c.command;
    }
}

}  // namespace
