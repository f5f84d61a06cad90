#pragma once

#include <string>

// Hands a web address to the desktop, which opens it in the user's browser. Callers check the
// address first (app/SafeAddress.h); the opener itself trusts it.
class AddressOpener {
  public:
    virtual ~AddressOpener() = default;

    // Asks the desktop to open `address`; whether it could is not reported.
    virtual void Open(const std::string& address) = 0;
};
