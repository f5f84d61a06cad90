#pragma once

#include <mutex>

struct _XDisplay;

// Catches the X errors of the requests made while it lives, so that a request on a window that
// has gone becomes an ordinary failure instead of the default handler ending the program.
// Xlib has a single, process-wide error handler, so traps are serialised by one lock; a trap
// may be opened inside another on the same thread.
class XErrorTrap {
  public:
    explicit XErrorTrap(_XDisplay* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits until the server has answered every request so far (XSync, skipped when a reply
    // has already answered them) and tells whether none of them failed since the trap opened.
    bool Succeeded();

  private:
    void SyncIfNeeded();

    _XDisplay* display_;
    std::unique_lock<std::recursive_mutex> lock_;
    unsigned long errorsBefore_;
};
