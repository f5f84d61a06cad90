#include "platform/x11/XErrorTrap.h"

#include <X11/Xlib.h>

namespace {

std::recursive_mutex trapMutex;
// Guarded by trapMutex, which every trap holds while the handler below is installed.
int trapDepth = 0;
unsigned long errorCount = 0;
XErrorHandler previousHandler = nullptr;

int CountError(Display*, XErrorEvent*) {
    ++errorCount;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(_XDisplay* display) : display_(display), lock_(trapMutex) {
    if (trapDepth++ == 0) {
        // Errors of requests made before the trap belong to whoever made them.
        XSync(display_, False);
        previousHandler = XSetErrorHandler(CountError);
    }
    errorsBefore_ = errorCount;
}

XErrorTrap::~XErrorTrap() {
    SyncIfNeeded();
    if (--trapDepth == 0) {
        XSetErrorHandler(previousHandler);
        previousHandler = nullptr;
    }
}

bool XErrorTrap::Succeeded() {
    SyncIfNeeded();
    return errorCount == errorsBefore_;
}

void XErrorTrap::SyncIfNeeded() {
    // A request that waits for its reply has already brought in every error before it.
    if (XLastKnownRequestProcessed(display_) + 1 < XNextRequest(display_)) {
        XSync(display_, False);
    }
}
