#pragma once

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;
class RoomsMenu;

// Called with the command id of the menu item the user chose (see app/MenuLayout.h; the rooms
// have 50000 + i).
using MenuCommandHandler = std::function<void(int command)>;

// Fills `menuBar` with the Options, Rooms and Help menus, the rooms from `rooms`. Every item's
// action carries its command id as its data.
void BuildMainMenu(QMenuBar* menuBar, const RoomsMenu& rooms, const MenuCommandHandler& onCommand);

// The tray icon's menu: Restore, Options... and Exit.
QMenu* BuildTrayMenu(QWidget* parent, const MenuCommandHandler& onCommand);
