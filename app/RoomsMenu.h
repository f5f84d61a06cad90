#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AddressOpener.h"
#include "settings/CConfig.h"

// Room commands: the i-th room (from 0) has command 50000 + i; the main window handles the
// commands up to 52000 only.
inline constexpr int kFirstRoomCommand = 50000;
inline constexpr int kLastRoomCommand = 52000;

struct RoomItem {
    int commandId;
    std::string text;
    std::string address;

    bool operator==(const RoomItem&) const = default;
};

// A room name as a menu item's text, which takes "&" before a letter or digit as the mnemonic
// mark and "&&" as one "&": a lone "&" ("Tom & Jerry") is doubled so that it shows.
std::string RoomMenuText(std::string_view name);

// The disabled line an empty Rooms menu shows.
inline constexpr std::string_view kNoRoomsText = "Rooms are listed in the settings file";

// The Rooms menu: one item per entry of the settings file's [PogoRooms] section, in file order,
// the entry's key as its text and its value as the room's address. Read once when the main
// window opens; later changes to the file show at the next start.
class RoomsMenu {
  public:
    RoomsMenu() = default;
    static RoomsMenu Read(const CConfig& config);

    // Every room, those beyond the handled command range included.
    const std::vector<RoomItem>& Items() const { return items_; }

    // The address of room command `commandId`; nothing for a command outside 50000-52000 or
    // without a room.
    std::optional<std::string> Address(int commandId) const;

    // Opens the room behind `commandId` through the safe address check. Returns, for a room
    // whose address is refused, a sentence for the user that names the room and says why;
    // otherwise (opened, or no such room) nothing.
    std::optional<std::string> Open(int commandId, AddressOpener& opener) const;

  private:
    std::vector<RoomItem> items_;
};
