#pragma once

#include <string>

#include "platform/AddressOpener.h"

// Opens addresses with the desktop's web browser through QDesktopServices, never a shell.
class DesktopAddressOpener : public AddressOpener {
  public:
    void Open(const std::string& address) override;
};
