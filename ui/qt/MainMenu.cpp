#include "ui/qt/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <span>

#include "app/MenuLayout.h"
#include "app/RoomsMenu.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* AddItem(QMenu* menu, const QString& text, int command,
                 const MenuCommandHandler& onCommand) {
    QAction* action = menu->addAction(text);
    action->setData(command);
    QObject::connect(action, &QAction::triggered, menu,
                     [onCommand, command] { onCommand(command); });
    return action;
}

void AddItems(QMenu* menu, std::span<const MenuItem> items, const MenuCommandHandler& onCommand) {
    for (const MenuItem& item : items) {
        if (item.command == kMenuSeparator.command) {
            menu->addSeparator();
        } else {
            AddItem(menu, Text(item.text), item.command, onCommand);
        }
    }
}

}  // namespace

void BuildMainMenu(QMenuBar* menuBar, const RoomsMenu& rooms, const MenuCommandHandler& onCommand) {
    for (const MenuDefinition& definition : kMenuBar) {
        QMenu* menu = menuBar->addMenu(Text(definition.title));
        AddItems(menu, definition.items, onCommand);
        if (definition.holdsRooms) {
            for (const RoomItem& room : rooms.Items()) {
                AddItem(menu, QString::fromStdString(RoomMenuText(room.text)), room.commandId,
                        onCommand);
            }
            if (rooms.Items().empty()) {
                // A menu that opens on nothing looks broken; this line says where rooms come from.
                menu->addAction(Text(kNoRoomsText))->setEnabled(false);
            }
        }
    }
}

QMenu* BuildTrayMenu(QWidget* parent, const MenuCommandHandler& onCommand) {
    auto* menu = new QMenu(parent);
    AddItems(menu, kTrayMenuItems, onCommand);
    return menu;
}
