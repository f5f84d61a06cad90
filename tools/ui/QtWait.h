#pragma once

#include <functional>

// Lets Qt work (its events, the window manager's answers) until `done` holds or `ms`
// milliseconds have passed; whether `done` came to hold.
bool ProcessEventsUntil(const std::function<bool()>& done, int ms);

// Lets Qt work for `ms` milliseconds.
void ProcessEventsFor(int ms);
