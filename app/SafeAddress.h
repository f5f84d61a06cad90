#pragma once

#include <string>
#include <string_view>

#include "platform/AddressOpener.h"

// True for an address that may be handed to the desktop: "http://" or "https://" (in any case)
// and a host, with no control character anywhere. Room addresses come from a file anyone can
// edit, so anything else is refused: another scheme could run a program or open a local file,
// and an address starting with "-" could be taken for an option by a helper program.
bool IsSafeAddress(std::string_view address);

// Why `address` is not safe, in words for the user ("only http and https addresses are
// opened"); empty for a safe address.
std::string AddressRefusal(std::string_view address);

// Opens `address` with `opener` when it is safe and returns true. Otherwise writes one line to
// the debug log, opens nothing and returns false.
bool OpenSafeAddress(std::string_view address, AddressOpener& opener);
