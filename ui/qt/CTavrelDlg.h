#pragma once

#include <QString>
#include <functional>
#include <map>

#include "app/AutoPlayController.h"
#include "app/ControllerHost.h"
#include "app/RoomsMenu.h"
#include "app/StatisticsReport.h"
#include "engine/CTavrelBoard.h"
#include "settings/CConfig.h"
#include "settings/ProgramOptions.h"
#include "ui/qt/CSkinDialog.h"
#include "ui/qt/CSystemTray.h"
#include "ui/qt/DesktopAddressOpener.h"
#include "ui/qt/MenuCommands.h"
#include "ui/qt/SoundPlayer.h"

class BoardView;
class QTimer;

// The main window: the board view over the skin, the four picture buttons, the status and
// elapsed-time lines and the menu bar. It is the auto-play controller's host: the controller's
// timers are QTimers of this window and its commands come from the buttons. Everything here runs
// on the user-interface thread; calls from another thread are queued to it.
class CTavrelDlg : public CSkinDialog, public ControllerHost {
    Q_OBJECT

  public:
    // Settings are read from and written to `config`'s file; sounds play through `sound`, which
    // must outlive the window.
    CTavrelDlg(Platform& platform, CConfig config, SoundPlayer& sound, QWidget* parent = nullptr);
    ~CTavrelDlg() override;

    // Once the window is shown: publishes it as the program's own window, applies the settings
    // (playing the startup sound), looks for the game once and starts monitoring.
    void OnInitDialog();
    // Puts the settings into effect; after the options dialog without the startup sound.
    void ApplyOptions(bool playStartupSound);
    // From now on the statistics and the status line are also written to `report`, which must
    // outlive the window; FinishReport writes the last figures as the program ends.
    void SetReport(StatisticsReport* report);
    void FinishReport();

    // A command of a button or menu item, by id.
    void OnCommand(int id);
    void OnCollapseExpand();
    void OnRestore();

    // ControllerHost
    void SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    void SetLineText(int line, const std::string& text) override;
    void RedrawBoardView() override;
    void EnableButton(int id, bool enabled) override;
    void SetStartStopFace(const std::string& caption, const std::array<int, 4>& pictures) override;
    void SetBusy(bool busy) override;

    CTavrelBoard& Board() { return board_; }
    AutoPlayController& Controller() { return controller_; }
    BoardView& View() { return *view_; }
    const ProgramOptions& Options() const { return options_; }
    // One sentence about a settings file that was refused or is a link to nothing yet (see
    // SettingsSnapshot::Problem); empty when there is nothing to tell.
    const std::string& SettingsProblem() const { return settingsProblem_; }
    bool TimerActive(int id) const;
    CSystemTray& Tray() { return tray_; }
    // The picture button with command `id`; null for another id.
    CBitmapBtn* Button(int id);

  protected:
    // Minimising with "Minimize to tray" on hides the window behind the tray icon.
    void changeEvent(QEvent* event) override;
    // Closing the main window ends the program, also while it waits hidden behind the tray icon.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    // Runs `call` on the user-interface thread: at once there, queued from any other thread.
    void OnUiThread(std::function<void()> call);
    void ReportStatistics();

    Platform& platform_;
    CConfig config_;
    ProgramOptions options_;
    std::string settingsProblem_;
    RoomsMenu rooms_;
    SoundPlayer& sound_;
    DesktopAddressOpener opener_;
    MenuCommands commands_;
    CSystemTray tray_;
    CTavrelBoard board_;
    AutoPlayController controller_;
    BoardView* view_;
    std::map<int, QTimer*> timers_;
    bool busy_ = false;
    // The button that lost the focus by being disabled, and the widget that took it over.
    struct LentFocus {
        CBitmapBtn* owner = nullptr;
        QWidget* holder = nullptr;
    };
    LentFocus focusLent_;
    StatisticsReport* report_ = nullptr;
};
