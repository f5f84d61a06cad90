#include "ui/qt/MenuCommands.h"

#include <utility>

#include "app/MenuLayout.h"
#include "app/RoomsMenu.h"
#include "app/SupportLinks.h"
#include "settings/ProgramOptions.h"
#include "ui/qt/CAboutDlg.h"
#include "ui/qt/COptionsDlg.h"
#include "ui/qt/SettingsWriteReport.h"

MenuCommands::MenuCommands(QWidget* mainWindow, ProgramOptions& options, CConfig config,
                           const RoomsMenu& rooms, SoundPlayer& sound, AddressOpener& opener,
                           std::function<void()> applyOptions)
    : mainWindow_(mainWindow),
      options_(options),
      config_(std::move(config)),
      rooms_(rooms),
      sound_(sound),
      opener_(opener),
      applyOptions_(std::move(applyOptions)) {}

bool MenuCommands::Run(int command, std::string_view gameWindowClass) {
    if (command == kProgramOptionsCommand) {
        OnProgramOptions();
        return true;
    }
    if (command == kAboutCommand) {
        OnAbout();
        return true;
    }
    if (command >= kFirstRoomCommand && command <= kLastRoomCommand) {
        rooms_.Open(command, opener_);
        return true;
    }
    SupportLibrary support(opener_);
    return support.Run(command, gameWindowClass);
}

bool MenuCommands::OnProgramOptions() {
    COptionsDlg dialog(options_, config_, sound_, mainWindow_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    options_ = dialog.Options();
    if (!options_.Save(config_)) {
        ReportSettingsNotWritten(config_.path);
    }
    applyOptions_();
    return true;
}

void MenuCommands::OnAbout() {
    CAboutDlg about(opener_, mainWindow_);
    about.exec();
}
