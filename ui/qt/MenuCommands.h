#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/SupportLinks.h"
#include "settings/CConfig.h"

class AddressOpener;
class QWidget;
class RoomsMenu;
class SoundPlayer;
struct ProgramOptions;

// The main window's menu commands other than its own (Restore, Exit, Collapse/Expand) and the
// auto-play controller's: the options dialog, the about box, the rooms and the support pages.
class MenuCommands {
  public:
    // `options` is the main window's settings record; after the options dialog's OK it is
    // replaced, saved to `config` and `applyOptions` runs. Everything given must outlive this.
    MenuCommands(QWidget* mainWindow, ProgramOptions& options, CConfig config,
                 const RoomsMenu& rooms, SoundPlayer& sound, AddressOpener& opener,
                 std::function<void()> applyOptions);

    // Runs `command` and returns true, or returns false for a command that is not one of these.
    // `gameWindowClass` names the game window's program for a bug report; empty when no game
    // window was found.
    bool Run(int command, std::string_view gameWindowClass);

    // The options dialog, modal. True when it was closed with OK.
    bool OnProgramOptions();
    // The about box, modal.
    void OnAbout();

  private:
    // Read at each use, so that an edit of the settings file counts at once.
    SupportAddresses Support() const;
    // A small message over the main window saying why a room was not opened.
    void TellRoomRefused(const std::string& refusal);

    QWidget* mainWindow_;
    ProgramOptions& options_;
    CConfig config_;
    const RoomsMenu& rooms_;
    SoundPlayer& sound_;
    AddressOpener& opener_;
    std::function<void()> applyOptions_;
};
