#pragma once

#include <functional>
#include <memory>
#include <mutex>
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

union _XEvent;

// One connection to the X server, shared by the X11 platform classes: the display, its default
// screen's root window and size, the interned atoms and the extensions found.
//
// What rarely changes is kept rather than asked for again: the root window's size and the
// pointer's button mapping are read once and again only after the server's notification that
// they changed (a ConfigureNotify of the root window, a MappingNotify). The notifications are
// read from the connection without a round trip: those that have reached the socket, and those
// Xlib took in while it read a reply. As the server sends a client its events and replies in
// order, a notification that came before a reply is always read before the kept facts are used
// after that reply.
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
    // The root window's size, followed through a change of the screen's size (a monitor
    // plugged in or out, a new resolution); the size the display was opened with when the
    // request fails. [XGetGeometry, once and after each ConfigureNotify of the root]
    void RootSize(int* width, int* height) const;
    // The logical button that physical button `physical` (1-based) produces under the
    // pointer's mapping. [XGetPointerMapping, once and after each pointer MappingNotify]
    unsigned LogicalButton(unsigned physical) const;

    // Reads the events that have arrived, without waiting: the notifications above are taken
    // here and every other event goes to the handler set below.
    void ProcessEvents() const;
    // Receives the events of windows that a platform class selected. It runs with the
    // connection's event lock held and must not call back into the connection.
    void SetWindowEventHandler(std::function<void(const _XEvent&)> handler);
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

    // Guards what follows, which callers on any thread may refresh.
    mutable std::mutex eventMutex_;
    std::function<void(const _XEvent&)> windowEvents_;
    mutable bool rootSizeKnown_ = false;
    mutable int rootWidth_ = 0;
    mutable int rootHeight_ = 0;
    mutable bool pointerMapKnown_ = false;
    mutable int pointerMapSize_ = 0;
    mutable unsigned char pointerMap_[256] = {};
};
