#include "platform/x11/X11Resources.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

void XFreeDeleter::operator()(void* memory) const {
    if (memory != nullptr) {
        XFree(memory);
    }
}

void XImageDeleter::operator()(_XImage* image) const {
    if (image != nullptr) {
        XDestroyImage(image);
    }
}

void XDisplayCloser::operator()(_XDisplay* display) const {
    if (display != nullptr) {
        XCloseDisplay(display);
    }
}
