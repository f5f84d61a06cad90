#pragma once

#include <array>
#include <span>
#include <string_view>

// Commands of the main window's menu bar and of the tray icon's menu.
enum MenuCommand : int {
    kProgramOptionsCommand = 32771,
    kRequestFeatureCommand = 32772,
    kWebsiteCommand = 32839,
    kInstructionsCommand = 32840,
    kBugReportCommand = 32842,
    kAboutCommand = 57664,
    kExitCommand = 57665,
    kRestoreCommand = 61728,
};

// One menu item; command 0 stands for a separator. "&" marks the mnemonic.
struct MenuItem {
    std::string_view text;
    int command;
};

inline constexpr MenuItem kMenuSeparator{{}, 0};

struct MenuDefinition {
    std::string_view title;
    std::span<const MenuItem> items;
    // The Rooms menu, whose items are the rooms of the settings file.
    bool holdsRooms = false;
};

inline constexpr std::array<MenuItem, 3> kOptionsMenuItems{{
    {"&Program options...", kProgramOptionsCommand},
    kMenuSeparator,
    {"&Request a feature", kRequestFeatureCommand},
}};

inline constexpr std::array<MenuItem, 6> kHelpMenuItems{{
    {"&About...", kAboutCommand},
    kMenuSeparator,
    {"&Website", kWebsiteCommand},
    {"&Instructions", kInstructionsCommand},
    kMenuSeparator,
    {"&Submit a bug report", kBugReportCommand},
}};

// The menu bar: Options, Rooms (its items come from the settings file, see RoomsMenu.h), Help.
inline constexpr std::array<MenuDefinition, 3> kMenuBar{{
    {"&Options", kOptionsMenuItems},
    {"&Rooms", {}, true},
    {"&Help", kHelpMenuItems},
}};

// The tray icon's menu; Restore is its default item, shown in bold.
inline constexpr std::array<MenuItem, 5> kTrayMenuItems{{
    {"&Restore", kRestoreCommand},
    kMenuSeparator,
    {"&Options...", kProgramOptionsCommand},
    kMenuSeparator,
    {"&Exit", kExitCommand},
}};
inline constexpr int kTrayDefaultCommand = kRestoreCommand;

// The context the bug report command passes on.
inline constexpr std::string_view kBugReportContext = "hlpmenu";
