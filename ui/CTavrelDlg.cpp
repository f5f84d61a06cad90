#include "ui/CTavrelDlg.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QThread>
#include <QTimer>

#include "app/ControllerIds.h"
#include "app/MenuLayout.h"
#include "res/StringTable.h"
#include "settings/SettingsKeys.h"
#include "ui/BitmapImage.h"
#include "ui/BoardView.h"
#include "vision/LocatorState.h"

namespace {

constexpr int kSkinId = 577;
constexpr int kIconId = 128;
constexpr int kCollapseButton = 1013;
// How much shorter the window is while collapsed: the board view's part of the skin.
constexpr int kCollapseDelta = 225;

struct Pictures {
    int normal, hover, pressed, disabled;
};
constexpr Pictures kShowHintPictures{52, 50, 51, 53};
constexpr Pictures kStartPictures{56, 54, 55, 57};
constexpr Pictures kPlayHintPictures{66, 67, 68, 69};
constexpr Pictures kCollapsePictures{60, 58, 59, 61};
constexpr Pictures kExpandPictures{64, 62, 63, 65};

void SetPictures(CBitmapBtn& button, const Pictures& p) {
    button.SetBitmaps(p.normal, p.hover, p.pressed, p.disabled);
}

}  // namespace

CTavrelDlg::CTavrelDlg(Platform& platform, CConfig config, QWidget* parent)
    : CSkinDialog(kSkinId, parent),
      config_(std::move(config)),
      rooms_(RoomsMenu::Read(config_)),
      board_(platform),
      controller_(board_, options_, *this, platform),
      view_(new BoardView(board_, Surface())) {
    options_.Load(config_);
    setWindowTitle(QStringLiteral("Tavrelix"));
    const QImage icon = BitmapImage(kIconId);
    if (!icon.isNull()) {
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }

    SetPictures(showHintButton, kShowHintPictures);
    SetPictures(startButton, kStartPictures);
    SetPictures(playHintButton, kPlayHintPictures);
    SetPictures(collapseButton, kCollapsePictures);
    showHintButton.setText(QStringLiteral("Show Hint"));
    startButton.setText(QStringLiteral("Start"));
    playHintButton.setText(QStringLiteral("Play Hint"));
    collapseButton.setText(QStringLiteral("Collapse"));
    showHintButton.setGeometry(15, 237, 91, 33);
    playHintButton.setGeometry(15, 269, 91, 33);
    startButton.setGeometry(120, 237, 91, 33);
    collapseButton.setGeometry(120, 269, 91, 33);
    view_->move(0, 0);
    view_->lower();

    connect(&startButton, &QAbstractButton::clicked, this, [this] { OnCommand(kStartStopButton); });
    connect(&showHintButton, &QAbstractButton::clicked, this,
            [this] { OnCommand(kShowHintButton); });
    connect(&playHintButton, &QAbstractButton::clicked, this,
            [this] { OnCommand(kPlayHintButton); });
    connect(&collapseButton, &QAbstractButton::clicked, this,
            [this] { OnCommand(kCollapseButton); });
    // Escape closes the window, as a dialog's Cancel does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    BuildMenus();
}

CTavrelDlg::~CTavrelDlg() {
    // No step may run while the board goes away; the board stops its worker itself.
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
    delete view_;
}

void CTavrelDlg::BuildMenus() {
    for (const MenuDefinition& definition : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(
            QString::fromUtf8(definition.title.data(), static_cast<int>(definition.title.size())));
        auto addItem = [&](const QString& text, int command) {
            QAction* action = menu->addAction(text);
            action->setData(command);
            connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        };
        if (definition.holdsRooms) {
            for (const RoomItem& room : rooms_.Items()) {
                addItem(QString::fromStdString(room.text), room.commandId);
            }
            continue;
        }
        for (const MenuItem& item : definition.items) {
            if (item.command == 0) {
                menu->addSeparator();
            } else {
                addItem(QString::fromUtf8(item.text.data(), static_cast<int>(item.text.size())),
                        item.command);
            }
        }
    }
}

void CTavrelDlg::OnInitDialog() {
    Locator().ownMainWindow = static_cast<WindowHandle>(winId());
    ApplyOptions(true);
    board_.EnsureGameWindow();
    SetLineText(0, board_.StatusText());
    controller_.StartMonitoring();
}

void CTavrelDlg::ApplyOptions(bool playStartupSound) {
    (void)playStartupSound;
    if (isVisible()) {
        raise();
        activateWindow();
    }
    const bool onTop = options_.AlwaysOnTop != 0;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible) {
            show();
        }
    }
    board_.alwaysPlayAgain = options_.AlwaysPlayAgain;
    if (options_.PlaySpeed < 200) {
        options_.PlaySpeed = 200;
    }
    board_.useActiveReactorOnly = options_.bUseReactor;
    if (options_.AlwaysHint != 0) {
        controller_.OnShowHint();
    } else {
        board_.showHints = false;
    }
    controller_.RefreshView();
}

void CTavrelDlg::OnCommand(int id) {
    if (id >= kFirstRoomCommand && id <= kLastRoomCommand) {
        return;
    }
    switch (id) {
        case kStartStopButton:
            controller_.OnStartStop();
            break;
        case kShowHintButton:
            controller_.OnShowHint();
            break;
        case kPlayHintButton:
            controller_.OnPlayHint();
            break;
        case kCollapseButton:
            OnCollapseExpand();
            break;
        case kRestoreCommand:
            OnRestore();
            break;
        case kExitCommand:
            close();
            break;
        default:
            break;
    }
}

void CTavrelDlg::OnCollapseExpand() {
    const bool collapse = Expanded();
    const int shift = collapse ? -kCollapseDelta : kCollapseDelta;
    view_->setVisible(!collapse);
    for (CBitmapBtn* button : {&startButton, &showHintButton, &playHintButton, &collapseButton}) {
        button->move(button->x(), button->y() + shift);
    }
    ShowSkinPart(!collapse, kCollapseDelta);
    collapseButton.setText(collapse ? QStringLiteral("Expand") : QStringLiteral("Collapse"));
    SetPictures(collapseButton, collapse ? kExpandPictures : kCollapsePictures);
    config_.WriteInt(kWindowSection, kExpandedKey, Expanded() ? 1 : 0);
    update();
}

void CTavrelDlg::OnRestore() {
    showNormal();
    raise();
    activateWindow();
}

void CTavrelDlg::OnUiThread(std::function<void()> call) {
    if (QThread::currentThread() == thread()) {
        call();
    } else {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    }
}

void CTavrelDlg::SetTimer(int id, int periodMs) {
    OnUiThread([this, id, periodMs] {
        QTimer*& timer = timers_[id];
        if (timer == nullptr) {
            timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this, id] { controller_.OnTimer(id); });
        }
        timer->start(periodMs);
    });
}

void CTavrelDlg::KillTimer(int id) {
    OnUiThread([this, id] {
        const auto found = timers_.find(id);
        if (found != timers_.end()) {
            found->second->stop();
        }
    });
}

bool CTavrelDlg::TimerActive(int id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

void CTavrelDlg::SetLineText(int line, const std::string& text) {
    OnUiThread(
        [this, line, text] { CSkinDialog::SetLineText(line, QString::fromStdString(text), true); });
}

void CTavrelDlg::RedrawBoardView() {
    OnUiThread([this] { view_->update(); });
}

CBitmapBtn* CTavrelDlg::Button(int id) {
    switch (id) {
        case kStartStopButton:
            return &startButton;
        case kShowHintButton:
            return &showHintButton;
        case kPlayHintButton:
            return &playHintButton;
        case kCollapseButton:
            return &collapseButton;
        default:
            return nullptr;
    }
}

void CTavrelDlg::EnableButton(int id, bool enabled) {
    OnUiThread([this, id, enabled] {
        if (CBitmapBtn* button = Button(id)) {
            button->setEnabled(enabled);
            // Shown at once: the switch may keep this thread busy before the next paint.
            button->repaint();
        }
    });
}

void CTavrelDlg::SetStartStopFace(const std::string& caption, const std::array<int, 4>& pictures) {
    OnUiThread([this, caption, pictures] {
        startButton.setText(QString::fromStdString(caption));
        startButton.SetBitmaps(pictures[0], pictures[1], pictures[2], pictures[3]);
    });
}

void CTavrelDlg::SetBusy(bool busy) {
    OnUiThread([this, busy] {
        if (busy == busy_) {
            return;
        }
        busy_ = busy;
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
}
