#include "ui/qt/MenuCommands.h"

#include <QMessageBox>
#include <optional>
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
        if (const std::optional<std::string> refusal = rooms_.Open(command, opener_)) {
            TellRoomRefused(*refusal);
        }
        return true;
    }
    SupportLibrary support(opener_, Support());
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
    CAboutDlg about(opener_, Support(), mainWindow_);
    about.exec();
}

void MenuCommands::TellRoomRefused(const std::string& refusal) {
    // Not modal: the main window and auto-play go on while it is shown.
    auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Tavrelix"),
                                    QString::fromStdString(refusal), QMessageBox::Ok, mainWindow_);
    message->setObjectName(QStringLiteral("roomRefused"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

SupportAddresses MenuCommands::Support() const {
    return SupportAddresses::Read(config_, SupportAddresses::InstalledManualDir());
}
