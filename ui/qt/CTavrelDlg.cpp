#include "ui/qt/CTavrelDlg.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "app/ControllerIds.h"
#include "app/MenuLayout.h"
#include "res/SkinLayout.h"
#include "res/StringTable.h"
#include "settings/ProgramPath.h"
#include "settings/SettingsKeys.h"
#include "ui/qt/BoardView.h"
#include "ui/qt/MainMenu.h"
#include "ui/qt/ProgramIcons.h"
#include "ui/qt/SettingsWriteReport.h"
#include "vision/LocatorState.h"

namespace {

constexpr int kSkinId = 577;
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
// The letters the button pictures underline: one key starts and stops auto-play.
constexpr char16_t kStartStopMnemonic = u'T';
constexpr char16_t kCollapseMnemonic = u'C';
constexpr char16_t kExpandMnemonic = u'E';

void SetPictures(CBitmapBtn& button, const Pictures& p) {
    button.SetBitmaps(p.normal, p.hover, p.pressed, p.disabled);
}

}  // namespace

CTavrelDlg::CTavrelDlg(Platform& platform, CConfig config, SoundPlayer& sound, QWidget* parent)
    : CSkinDialog(kSkinId, parent),
      platform_(platform),
      config_(std::move(config)),
      rooms_(RoomsMenu::Read(config_)),
      sound_(sound),
      commands_(this, options_, config_, rooms_, sound_, opener_, [this] { ApplyOptions(false); }),
      tray_(this, [this](int command) { OnCommand(command); }),
      board_(platform),
      controller_(board_, options_, *this, platform, CurrentDesktopSession()),
      view_(new BoardView(board_, Surface())) {
    const SettingsSnapshot settings = config_.Read();
    options_.Load(settings);
    settingsProblem_ = settings.Problem();
    board_.KeepTileOddsIn(config_);
    setWindowTitle(QStringLiteral("Tavrelix"));
    setWindowIcon(ProgramIcon(kProgramIcon));

    SetPictures(showHintButton, kShowHintPictures);
    SetPictures(startButton, kStartPictures);
    SetPictures(playHintButton, kPlayHintPictures);
    SetPictures(collapseButton, kCollapsePictures);
    showHintButton.SetLabel(QStringLiteral("Show Hint"), u'S');
    startButton.SetLabel(QStringLiteral("Start"), kStartStopMnemonic);
    playHintButton.SetLabel(QStringLiteral("Play Hint"), u'P');
    collapseButton.SetLabel(QStringLiteral("Collapse"), kCollapseMnemonic);
    // Tab goes through the buttons row by row, as they are read.
    setTabOrder(&showHintButton, &startButton);
    setTabOrder(&startButton, &playHintButton);
    setTabOrder(&playHintButton, &collapseButton);
    showHintButton.setFocus();
    const auto place = [](CBitmapBtn& button, skin::ButtonPlace at) {
        button.setGeometry(at.x, at.y, skin::kButtonWidth, skin::kButtonHeight);
    };
    place(showHintButton, skin::kShowHint);
    place(playHintButton, skin::kPlayHint);
    place(startButton, skin::kStartStop);
    place(collapseButton, skin::kCollapse);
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
    BuildMainMenu(menuBar(), rooms_, [this](int command) { OnCommand(command); });
}

void CTavrelDlg::OnInitDialog() {
    Locator().ownMainWindow = static_cast<WindowHandle>(winId());
    tray_.CreateTrayIcon(ProgramIcon(kProgramIcon),
                         QString::fromStdString(LoadString(IDS_TRAY_TOOLTIP)));
    tray_.SetDefaultMenuItem(kRestoreCommand, false);
    tray_.HideIcon();
    ApplyOptions(true);
    board_.EnsureGameWindow();
    controller_.ShowStatus();
    controller_.StartMonitoring();
}

void CTavrelDlg::ApplyOptions(bool playStartupSound) {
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
    if (playStartupSound && options_.PlaySoundStartup2 != 0 && !options_.SoundFile.empty()) {
        sound_.Play(ResolvePath(GetDataDir(), options_.SoundFile));
    }
    board_.alwaysPlayAgain = options_.AlwaysPlayAgain;
    if (options_.PlaySpeed < 200) {
        options_.PlaySpeed = 200;
    }
    board_.useActiveReactorOnly = options_.bUseReactor;
    board_.lookAhead = options_.nPredict;
    if (options_.AlwaysHint != 0) {
        controller_.OnShowHint();
    } else {
        board_.showHints = false;
    }
    controller_.RefreshView();
    if (options_.MinimizeToTray != 0) {
        tray_.ShowIcon();
    } else if (isVisible()) {
        tray_.HideIcon();
    }
}

void CTavrelDlg::SetReport(StatisticsReport* report) {
    report_ = report;
    ReportStatistics();
    // Shown again so that the report starts with the status line as it reads now.
    controller_.ShowStatus();
}

void CTavrelDlg::FinishReport() {
    if (report_ != nullptr) {
        ReportStatistics();
        report_->Final();
    }
}

void CTavrelDlg::ReportStatistics() {
    if (report_ == nullptr) {
        return;
    }
    std::lock_guard lock(board_.movesLock);
    report_->NoteStatistics(board_.gamesPlayed, board_.tokensTotal, board_.bestScore);
}

void CTavrelDlg::OnCommand(int id) {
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
        default: {
            const WindowHandle game = board_.inputWindow;
            commands_.Run(id, game != kNoWindow ? platform_.windows.ClassName(game) : "");
            break;
        }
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
    if (collapse) {
        collapseButton.SetLabel(QStringLiteral("Expand"), kExpandMnemonic);
    } else {
        collapseButton.SetLabel(QStringLiteral("Collapse"), kCollapseMnemonic);
    }
    SetPictures(collapseButton, collapse ? kExpandPictures : kCollapsePictures);
    if (!config_.WriteInt(kWindowSection, kExpandedKey, Expanded() ? 1 : 0)) {
        ReportSettingsNotWritten(config_.path);
    }
    update();
}

void CTavrelDlg::OnRestore() {
    showNormal();
    raise();
    activateWindow();
    if (options_.MinimizeToTray == 0 && isVisible()) {
        tray_.HideIcon();
    }
}

void CTavrelDlg::changeEvent(QEvent* event) {
    CSkinDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        options_.MinimizeToTray != 0) {
        // Hidden once the window manager is done minimising.
        QTimer::singleShot(0, this, [this] {
            hide();
            tray_.ShowIcon();
        });
    }
}

void CTavrelDlg::closeEvent(QCloseEvent* event) {
    CSkinDialog::closeEvent(event);
    QCoreApplication::quit();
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
    OnUiThread([this, line, text] {
        CSkinDialog::SetLineText(line, QString::fromStdString(text), true);
        if (line == 0 && report_ != nullptr) {
            report_->NoteStatus(text);
        }
    });
}

void CTavrelDlg::RedrawBoardView() {
    OnUiThread([this] {
        view_->Refresh();
        ReportStatistics();
    });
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
            // A disabled button passes the focus on; the focus comes back when it is enabled
            // again before the user moved it, so that Space stops what Space started.
            const bool hadFocus = button->hasFocus();
            button->setEnabled(enabled);
            if (!enabled && hadFocus) {
                focusLent_ = {button, focusWidget()};
            } else if (enabled && focusLent_.owner == button) {
                if (focusWidget() == focusLent_.holder) {
                    button->setFocus();
                }
                focusLent_ = {};
            }
            // Shown at once: the switch may keep this thread busy before the next paint.
            button->repaint();
        }
    });
}

void CTavrelDlg::SetStartStopFace(const std::string& caption, const std::array<int, 4>& pictures) {
    OnUiThread([this, caption, pictures] {
        startButton.SetLabel(QString::fromStdString(caption), kStartStopMnemonic);
        startButton.SetBitmaps(pictures[0], pictures[1], pictures[2], pictures[3]);
        if (report_ != nullptr) {
            // The button offers to stop while auto-play runs.
            report_->NoteAutoPlay(caption != "Start");
        }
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
