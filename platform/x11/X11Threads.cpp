#include "platform/x11/X11Threads.h"

#include <X11/Xlib.h>

bool InitX11Threads() {
    return XInitThreads() != 0;
}
