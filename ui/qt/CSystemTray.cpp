#include "ui/qt/CSystemTray.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <utility>

#include "app/MenuLayout.h"

namespace {

class QtTrayArea : public TrayArea {
  public:
    explicit QtTrayArea(QObject* owner) : owner_(owner) {}

    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    void Prepare(const QIcon& icon, const QString& tooltip, QMenu* menu,
                 std::function<void()> onDoubleClick) override {
        icon_ = new QSystemTrayIcon(icon, owner_);
        icon_->setToolTip(tooltip);
        icon_->setContextMenu(menu);
        QObject::connect(
            icon_, &QSystemTrayIcon::activated, owner_,
            [onDoubleClick = std::move(onDoubleClick)](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    onDoubleClick();
                }
            });
    }

    void AddIcon() override { icon_->show(); }
    void DeleteIcon() override { icon_->hide(); }

  private:
    QObject* owner_;
    QSystemTrayIcon* icon_ = nullptr;
};

}  // namespace

CSystemTray::CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand)
    : CSystemTray(mainWindow, std::move(onCommand), nullptr, std::make_unique<QtTrayArea>(this)) {}

CSystemTray::CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand, TrayArea& area)
    : CSystemTray(mainWindow, std::move(onCommand), &area, nullptr) {}

CSystemTray::CSystemTray(QWidget* mainWindow, MenuCommandHandler onCommand, TrayArea* area,
                         std::unique_ptr<TrayArea> ownArea)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      onCommand_(std::move(onCommand)),
      area_(area != nullptr ? area : ownArea.get()),
      ownArea_(std::move(ownArea)),
      menu_(BuildTrayMenu(mainWindow, onCommand_)) {
    menu_->setDefaultAction(DefaultAction());
    connect(menu_, &QMenu::aboutToShow, this, &CSystemTray::UpdateMenu);
}

void CSystemTray::UpdateMenu() {
    const bool shown = mainWindow_->isVisible() && !mainWindow_->isMinimized();
    for (QAction* action : menu_->actions()) {
        if (action->data().toInt() == kRestoreCommand) {
            action->setEnabled(!shown);
        }
    }
}

CSystemTray::~CSystemTray() {
    RemoveIcon();
}

bool CSystemTray::CreateTrayIcon(const QIcon& icon, const QString& tooltip) {
    if (!area_->Available()) {
        enabled_ = false;
        return false;
    }
    area_->Prepare(icon, tooltip, menu_, [this] { OnDoubleClick(); });
    area_->AddIcon();
    enabled_ = true;
    hidden_ = false;
    return true;
}

bool CSystemTray::SetDefaultMenuItem(int item, bool byPosition) {
    if (item == defaultItem_ && byPosition == defaultByPosition_) {
        return true;
    }
    defaultItem_ = item;
    defaultByPosition_ = byPosition;
    QAction* action = DefaultAction();
    menu_->setDefaultAction(action);
    return action != nullptr;
}

QAction* CSystemTray::DefaultAction() const {
    const QList<QAction*> actions = menu_->actions();
    if (defaultByPosition_) {
        return defaultItem_ >= 0 && defaultItem_ < actions.size() ? actions[defaultItem_] : nullptr;
    }
    for (QAction* action : actions) {
        if (!action->isSeparator() && action->data().toInt() == defaultItem_) {
            return action;
        }
    }
    return nullptr;
}

void CSystemTray::HideIcon() {
    if (enabled_ && !hidden_) {
        area_->DeleteIcon();
        hidden_ = true;
    }
}

void CSystemTray::ShowIcon() {
    if (enabled_ && hidden_) {
        area_->AddIcon();
        hidden_ = false;
    }
}

void CSystemTray::RemoveIcon() {
    if (enabled_) {
        area_->DeleteIcon();
        enabled_ = false;
    }
}

void CSystemTray::OnDoubleClick() {
    mainWindow_->raise();
    mainWindow_->activateWindow();
    const QAction* action = DefaultAction();
    if (action != nullptr && !action->isSeparator()) {
        onCommand_(action->data().toInt());
    }
}
