#include "app/RoomsMenu.h"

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

void RoomsMenu::Open(int commandId, AddressOpener& opener) const {
    if (const std::optional<std::string> address = Address(commandId)) {
        OpenSafeAddress(*address, opener);
    }
}
