#pragma once

#include <string>
#include <vector>

#include "platform/AddressOpener.h"

// Keeps every address it is asked to open, in order.
class RecordingOpener : public AddressOpener {
  public:
    void Open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};
