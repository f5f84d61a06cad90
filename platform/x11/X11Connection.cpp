#include "platform/x11/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstdlib>
#include <utility>

#include "platform/x11/ReplyRequests.h"

namespace {

// The order of the names matches the fields filled from them in InternAtoms below.
constexpr const char* kAtomNames[] = {
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_RESTACK_WINDOW",
    "_NET_WM_NAME",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_WINDOW_TYPE",
    "UTF8_STRING",
    "WM_STATE",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_UTILITY",
};
constexpr int kAtomCount = sizeof(kAtomNames) / sizeof(kAtomNames[0]);

bool InternAtoms(Display* display, X11Atoms* atoms) {
    Atom values[kAtomCount] = {};
    if (XInternAtoms(display, const_cast<char**>(kAtomNames), kAtomCount, False, values) == 0) {
        return false;
    }
    unsigned long* fields[] = {
        &atoms->netSupported,    &atoms->netSupportingWmCheck, &atoms->netClientListStacking,
        &atoms->netActiveWindow, &atoms->netRestackWindow,     &atoms->netWmName,
        &atoms->netFrameExtents, &atoms->netWmState,           &atoms->netWmStateHidden,
        &atoms->netWmWindowType, &atoms->utf8String,           &atoms->wmState,
    };
    constexpr int kFieldCount = sizeof(fields) / sizeof(fields[0]);
    static_assert(kFieldCount + 8 == kAtomCount);
    for (int i = 0; i < kFieldCount; ++i) {
        *fields[i] = values[i];
    }
    for (int i = 0; i < 8; ++i) {
        atoms->shellTypes[i] = values[kFieldCount + i];
    }
    return true;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(const std::string& displayName,
                                                   std::string* error) {
    std::string name = displayName;
    if (name.empty()) {
        const char* fromEnvironment = std::getenv("DISPLAY");
        name = fromEnvironment != nullptr ? fromEnvironment : "";
    }
    if (name.empty()) {
        *error = "No X display to open: DISPLAY is not set.";
        return nullptr;
    }
    // The auto-play worker and the user interface share the connection.
    XInitThreads();
    std::unique_ptr<X11Connection> connection(new X11Connection());
    connection->display_.reset(XOpenDisplay(name.c_str()));
    if (!connection->display_) {
        *error = "Cannot open the X display \"" + name + "\".";
        return nullptr;
    }
    Display* display = connection->display_.get();
    connection->name_ = std::move(name);
    connection->screen_ = DefaultScreen(display);
    connection->root_ = RootWindow(display, connection->screen_);
    if (!InternAtoms(display, &connection->atoms_)) {
        *error = "Cannot intern the window manager atoms on \"" + connection->name_ + "\".";
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    connection->hasXTest_ = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    connection->hasSharedMemory_ = XShmQueryExtension(display);
    // A change of the screen's size reaches the root window as a ConfigureNotify.
    XSelectInput(display, connection->root_, StructureNotifyMask);
    return connection;
}

void X11Connection::RootSize(int* width, int* height) const {
    ProcessEvents();
    std::lock_guard lock(eventMutex_);
    if (rootSizeKnown_) {
        *width = rootWidth_;
        *height = rootHeight_;
        return;
    }
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned rootWidth = 0;
    unsigned rootHeight = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (xreply::GetGeometry(display(), root_, &root, &x, &y, &rootWidth, &rootHeight, &border,
                            &depth) != 0) {
        rootSizeKnown_ = true;
        rootWidth_ = static_cast<int>(rootWidth);
        rootHeight_ = static_cast<int>(rootHeight);
        *width = rootWidth_;
        *height = rootHeight_;
        return;
    }
    *width = DisplayWidth(display(), screen_);
    *height = DisplayHeight(display(), screen_);
}

unsigned X11Connection::LogicalButton(unsigned physical) const {
    ProcessEvents();
    std::lock_guard lock(eventMutex_);
    if (!pointerMapKnown_) {
        pointerMapSize_ = xreply::GetPointerMapping(display(), pointerMap_, sizeof pointerMap_);
        pointerMapKnown_ = true;
    }
    return physical >= 1 && physical <= static_cast<unsigned>(pointerMapSize_)
               ? pointerMap_[physical - 1]
               : physical;
}

void X11Connection::ProcessEvents() const {
    Display* display = this->display();
    std::lock_guard lock(eventMutex_);
    // Xlib queues the events that came before a reply while it reads the reply, so the socket
    // needs reading only when something has come since; a look at it costs one system call where
    // XPending's read costs two or three, and the kept facts are asked for dozens of times a tick.
    pollfd socket{ConnectionNumber(display), POLLIN, 0};
    const int mode = poll(&socket, 1, 0) > 0 ? QueuedAfterReading : QueuedAlready;
    while (XEventsQueued(display, mode) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MappingNotify) {
            if (event.xmapping.request == MappingPointer) {
                pointerMapKnown_ = false;
            } else {
                XRefreshKeyboardMapping(&event.xmapping);
            }
            continue;
        }
        if (event.type == ConfigureNotify && event.xconfigure.window == root_) {
            rootSizeKnown_ = false;
        }
        if (windowEvents_) {
            windowEvents_(event);
        }
    }
}

void X11Connection::SetWindowEventHandler(std::function<void(const _XEvent&)> handler) {
    std::lock_guard lock(eventMutex_);
    windowEvents_ = std::move(handler);
}
