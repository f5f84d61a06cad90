#include "app/RoomsMenu.h"

#include <cctype>
#include <cstddef>

#include "app/SafeAddress.h"
#include "settings/SettingsKeys.h"

RoomsMenu RoomsMenu::Read(const CConfig& config) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    const int count = config.ReadSection(kRoomsSection, keys, values);
    RoomsMenu menu;
    menu.items_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        menu.items_.push_back({kFirstRoomCommand + i, keys[index], values[index]});
    }
    return menu;
}

std::optional<std::string> RoomsMenu::Address(int commandId) const {
    if (commandId < kFirstRoomCommand || commandId > kLastRoomCommand) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(commandId - kFirstRoomCommand);
    if (index >= items_.size()) {
        return std::nullopt;
    }
    return items_[index].address;
}

std::optional<std::string> RoomsMenu::Open(int commandId, AddressOpener& opener) const {
    const std::optional<std::string> address = Address(commandId);
    if (!address || OpenSafeAddress(*address, opener)) {
        return std::nullopt;
    }
    const RoomItem& room = items_[static_cast<std::size_t>(commandId - kFirstRoomCommand)];
    return "The room \"" + room.text + "\" was not opened: " + AddressRefusal(*address) + ".";
}

std::string RoomMenuText(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        text += name[i];
        if (name[i] != '&') {
            continue;
        }
        const char next = i + 1 < name.size() ? name[i + 1] : '\0';
        if (next == '&') {
            text += next;
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(next)) == 0) {
            text += '&';
        }
    }
    return text;
}
