#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ui/qt/MainMenu.h"

class QAction;
class QIcon;
class QMenu;
class QWidget;

// The notification area as far as the tray icon needs it. The program's one is Qt's
// QSystemTrayIcon; tests put a recording one in its place.
class TrayArea {
  public:
    virtual ~TrayArea() = default;
    // Whether the desktop has a notification area (a tray host) at all.
    virtual bool Available() const = 0;
    // Gives the icon its picture, tooltip and menu; a double click on it calls `onDoubleClick`.
    virtual void Prepare(const QIcon& icon, const QString& tooltip, QMenu* menu,
                         std::function<void()> onDoubleClick) = 0;
    virtual void AddIcon() = 0;
    virtual void DeleteIcon() = 0;
};

// The tray icon: shown while the main window is minimised to the tray, it restores the window
// on a double click and offers Restore, Options... and Exit on its menu. Without a notification
// area every operation does nothing and the program works on without an icon.
class CSystemTray : public QObject {
    Q_OBJECT

  public:
    // `mainWindow` is brought to the front on a double click; the menu's commands and the
    // double click's default command go to `onCommand`.
    CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand);
    // For tests: the notification area is `area`, which must outlive the tray icon.
    CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand, TrayArea& area);
    ~CSystemTray() override;

    // Adds the icon with its tooltip; false, with the icon disabled for good, when there is no
    // notification area.
    bool CreateTrayIcon(const QIcon& icon, const QString& tooltip);
    // The command a double click sends and the menu shows in bold: a command id, or the
    // position of an item when `byPosition`. False when no item has that id or position.
    bool SetDefaultMenuItem(int item, bool byPosition);

    void HideIcon();
    void ShowIcon();
    void RemoveIcon();

    bool IsEnabled() const { return enabled_; }
    bool IsHidden() const { return hidden_; }
    // The icon's menu; null until the icon exists.
    QMenu* Menu() const { return menu_; }

    // Greys Restore out while the main window is shown and not minimised; runs as the menu
    // opens.
    void UpdateMenu();

    // What a double click on the icon does: the main window to the front, then the default
    // command.
    void OnDoubleClick();

  private:
    // `area` when given, else `ownArea`, which the tray icon keeps.
    CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand, TrayArea* area,
                std::unique_ptr<TrayArea> ownArea);

    QAction* DefaultAction() const;

    QWidget* mainWindow_;
    MenuCommandHandler onCommand_;
    TrayArea* area_;
    std::unique_ptr<TrayArea> ownArea_;
    QMenu* menu_ = nullptr;
    bool enabled_ = false;
    bool hidden_ = false;
    int defaultItem_ = 0;
    bool defaultByPosition_ = true;
};
