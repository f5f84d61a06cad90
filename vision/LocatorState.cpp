#include "vision/LocatorState.h"

namespace {

LocatorState locator;

}  // namespace

LocatorState& Locator() {
    return locator;
}

void ResetLocator() {
    locator = LocatorState{};
}
