#pragma once

#include <functional>
#include <string_view>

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
    QWidget* mainWindow_;
    ProgramOptions& options_;
    CConfig config_;
    const RoomsMenu& rooms_;
    SoundPlayer& sound_;
    AddressOpener& opener_;
    std::function<void()> applyOptions_;
};
