#include "platform/x11/XErrorTrap.h"

#include <X11/Xlib.h>

#include <atomic>

#include "platform/x11/ReplyRequests.h"

namespace {

std::recursive_mutex trapMutex;
// Guarded by trapMutex, which every trap holds while the handler below is installed.
int trapDepth = 0;
XErrorHandler previousHandler = nullptr;
// The handler is process-wide: an error met by any thread, on any connection, lands here, and
// that thread need not hold trapMutex.
std::atomic<unsigned long> errorCount = 0;

int CountError(Display*, XErrorEvent*) {
    ++errorCount;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(_XDisplay* display) : display_(display), lock_(trapMutex) {
    if (trapDepth++ == 0) {
        // Errors of requests made before the trap belong to whoever made them, so they must
        // reach the earlier handler.
        SyncIfNeeded();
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
        xreply::Sync(display_);
    }
}
