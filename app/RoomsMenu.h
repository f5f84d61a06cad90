#pragma once

#include <optional>
#include <string>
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

    // Opens the room behind `commandId` through the safe address check; nothing happens for a
    // command without an address.
    void Open(int commandId, AddressOpener& opener) const;

  private:
    std::vector<RoomItem> items_;
};
