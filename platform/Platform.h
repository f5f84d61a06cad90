#pragma once

#include "platform/Clock.h"
#include "platform/InputDevice.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowSystem.h"

// Everything Tavrelix reaches of the desktop. The program runs on the X11 implementation;
// tests run on the simulated desktop.
struct Platform {
    WindowSystem& windows;
    ScreenCapture& screen;
    InputDevice& input;
    Clock& clock;
};
