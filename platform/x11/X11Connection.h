#pragma once

#include <memory>
#include <string>

#include "platform/x11/X11Resources.h"

// The atoms the X11 platform reads and sends, interned once when the display opens.
struct X11Atoms {
    unsigned long netSupported = 0;
    unsigned long netSupportingWmCheck = 0;
    unsigned long netClientListStacking = 0;
    unsigned long netActiveWindow = 0;
    unsigned long netRestackWindow = 0;
    unsigned long netWmName = 0;
    unsigned long netFrameExtents = 0;
    unsigned long netWmState = 0;
    unsigned long netWmStateHidden = 0;
    unsigned long netWmWindowType = 0;
    unsigned long utf8String = 0;
    unsigned long wmState = 0;
    // The window types of the desktop shell: dock, desktop, toolbar, menu, tooltip,
    // notification, splash and utility.
    unsigned long shellTypes[8] = {};
};

// One connection to the X server, shared by the X11 platform classes: the display, its default
// screen's root window and size, the interned atoms and the extensions found.
class X11Connection {
  public:
    // Opens `displayName`, or $DISPLAY when it is empty. Null, with the reason in `error`, when
    // the display cannot be opened. [XOpenDisplay, XInternAtoms, XQueryExtension]
    static std::unique_ptr<X11Connection> Open(const std::string& displayName, std::string* error);

    _XDisplay* display() const { return display_.get(); }
    unsigned long root() const { return root_; }
    int screen() const { return screen_; }
    const X11Atoms& atoms() const { return atoms_; }
    bool hasXTest() const { return hasXTest_; }
    bool hasSharedMemory() const { return hasSharedMemory_; }
    // The root window's size now, read from the server each time so that a change of the
    // screen's size (a monitor plugged in or out, a new resolution) is followed; the size the
    // display was opened with when the request fails. [XGetGeometry]
    void RootSize(int* width, int* height) const;
    // The name the display was opened with, for messages.
    const std::string& name() const { return name_; }

  private:
    X11Connection() = default;

    XDisplayPtr display_;
    std::string name_;
    unsigned long root_ = 0;
    int screen_ = 0;
    X11Atoms atoms_;
    bool hasXTest_ = false;
    bool hasSharedMemory_ = false;
};
