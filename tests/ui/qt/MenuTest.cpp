#include "ui/qt/MainMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <string>
#include <vector>

#include "app/MenuLayout.h"
#include "app/RoomsMenu.h"
#include "settings/ProgramOptions.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"
#include "ui/qt/MenuCommands.h"
#include "ui/qt/SoundPlayer.h"

namespace {

// One menu item as "text=id", or "-" for a separator.
std::vector<std::string> Items(const QMenu* menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        items.push_back(action->isSeparator() ? "-"
                                              : action->text().toStdString() + "=" +
                                                    std::to_string(action->data().toInt()));
    }
    return items;
}

// Chooses every item of `menu` in turn.
void TriggerAll(const QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            action->trigger();
        }
    }
}

TEST(MainMenu, BuiltFromTheSettingsFileWithItsRooms) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> rooms;
    } cases[] = {
        // One disabled line, which chooses nothing.
        {"no rooms", "[OPTIONS]\nAlwaysOnTop=1\n", {"Rooms are listed in the settings file=0"}},
        {"four rooms",
         "[PogoRooms]\nLobby=https://example.org/lobby\nRoom A=addr=x\nBare\nTom & Jerry=x\n",
         {"Lobby=50000", "Room A=50001", "Bare=50002", "Tom && Jerry=50003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const CConfig config(dir.File("Tavrel.ini"));
        WriteFile(config.path, c.file);
        QWidget window;
        QMenuBar bar(&window);
        std::vector<int> chosen;
        BuildMainMenu(&bar, RoomsMenu::Read(config),
                      [&](int command) { chosen.push_back(command); });

        const QList<QAction*> menus = bar.actions();
        ASSERT_EQ(menus.size(), 3);
        EXPECT_EQ(menus[0]->text(), "&Options");
        EXPECT_EQ(menus[1]->text(), "&Rooms");
        EXPECT_EQ(menus[2]->text(), "&Help");
        EXPECT_EQ(Items(menus[0]->menu()),
                  (std::vector<std::string>{"&Program options...=32771", "-",
                                            "&Request a feature=32772"}));
        EXPECT_EQ(Items(menus[1]->menu()), c.rooms);
        EXPECT_EQ(
            Items(menus[2]->menu()),
            (std::vector<std::string>{"&About...=57664", "-", "&Website=32839",
                                      "&Instructions=32840", "-", "&Submit a bug report=32842"}));

        for (const QAction* menu : menus) {
            TriggerAll(menu->menu());
        }
        std::vector<int> expected{32771, 32772};
        for (const QAction* room : menus[1]->menu()->actions()) {
            EXPECT_EQ(room->isEnabled(), room->data().toInt() != 0) << room->text().toStdString();
            if (room->isEnabled()) {
                expected.push_back(room->data().toInt());
            }
        }
        expected.insert(expected.end(), {57664, 32839, 32840, 32842});
        EXPECT_EQ(chosen, expected);
    }
}

TEST(MainMenu, RoomAndSupportCommandsOpenTheirAddresses) {
    TempDir dir;
    const CConfig config(dir.File("Tavrel.ini"));
    WriteFile(config.path,
              "[PogoRooms]\nLobby=https://example.org/lobby\nRoom B=https://example.org/b\n"
              "[Support]\nWebsite=https://example.org/t/\n");
    const RoomsMenu rooms = RoomsMenu::Read(config);
    ProgramOptions options = ProgramOptions::Defaults();
    WaveSoundPlayer sound(nullptr);
    RecordingOpener opener;
    MenuCommands commands(nullptr, options, config, rooms, sound, opener, [] {});
    const struct {
        int command;
        bool handled;
        std::vector<std::string> opened;
    } cases[] = {
        {50001, true, {"https://example.org/b"}},
        {50000, true, {"https://example.org/lobby"}},
        {50002, true, {}},
        {kBugReportCommand,
         true,
         {"https://example.org/t/support/bug-report?context=hlpmenu&browser=chromium"}},
        {kWebsiteCommand, true, {"https://example.org/t/"}},
        {kRestoreCommand, false, {}},
        {kExitCommand, false, {}},
        {1013, false, {}},
    };
    for (const auto& c : cases) {
        opener.opened.clear();
        EXPECT_EQ(commands.Run(c.command, "chromium"), c.handled) << c.command;
        EXPECT_EQ(opener.opened, c.opened) << c.command;
    }
}

}  // namespace
